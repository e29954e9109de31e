/*
 * Checks the include lines of the source tree against a ranking of its folders. includesBelow
 * reads the lines as plain text, rankOf turns a path into a rank by its folder, and mayInclude
 * compares the two ranks. One test applies this to src, one to the sample generator, and one keeps
 * the listed system libraries inside src/host. Nothing is preprocessed, so includes inside
 * inactive #if branches count too.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/Paths.h"

namespace Tavek::Testing {
namespace {

namespace fs = std::filesystem;

// The layers from the bottom up; a file includes its own layer and those below it. The maths is a leaf that any layer
// may use. The game's folders share one layer, since they call each other.
struct Layer {
    std::string_view folder;
    int rank;
};

constexpr int mathRank = 0;
// rankOf takes the first prefix that matches, so a nested folder must stand before its parent:
// "platform/math/" before "platform/", and "shell/gamedata/" before "shell/".
constexpr Layer layers[] = {
    {"platform/math/", mathRank},
    {"core/", 1},
    {"host/", 2},
    {"database/", 3},
    {"platform/", 4},
    {"shell/gamedata/", 5},
    {"shell/", 6},
    {"map/", 6},
    {"script/", 6},
    {"ui/", 6},
    {"battle/", 6},
    {"app/", 7},
};
// Higher than every layer, so a target outside the table is refused to any file that has a layer.
constexpr int unknownRank = 100;

// The generator of the sample game writes the catalog and needs nothing of the game.
constexpr int sampleRank = 3;

// The libraries that only the host and the sample's generator may use.
constexpr std::string_view hostLibraries[] = {"SDL",     "GLES",  "glm/",    "ft2build", "freetype/",
                                              "assimp/", "png.h", "sndfile", "sqlite3"};

int rankOf(std::string_view path) {
    for (const Layer& layer : layers)
        if (path.starts_with(layer.folder))
            return layer.rank;
    return unknownRank;
}

struct Include {
    std::string file, target;
    bool quoted;
};

std::vector<Include> includesBelow(const fs::path& root, const fs::path& folder) {
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        // Relative paths with forward slashes are what the folder prefixes are compared with.
        const std::string file = entry.path().lexically_relative(root).generic_string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            constexpr std::string_view directive = "#include ";
            // The directive must start the line and be followed by at least three characters: two
            // delimiters and a name. Indented includes are passed over.
            if (!line.starts_with(directive) || line.size() <= directive.size() + 2)
                continue;
            const char open = line[directive.size()];
            const auto close = line.find(open == '"' ? '"' : '>', directive.size() + 1);
            if ((open != '"' && open != '<') || close == std::string::npos)
                continue;
            // In #include "core/Log.h" the opening quote is at 9 and the closing one at 20, so 20
            // - 9 - 1 = 10 characters are kept.
            found.push_back({file, line.substr(directive.size() + 1, close - directive.size() - 1), open == '"'});
        }
    }
    return found;
}

bool mayInclude(int fileRank, int targetRank) {
    if (fileRank == mathRank)
        return targetRank == mathRank;
    return targetRank <= fileRank;
}

bool isHostLibrary(std::string_view target) {
    for (std::string_view library : hostLibraries)
        if (target.starts_with(library))
            return true;
    return false;
}

const fs::path sourceRoot = testFilePath("..");

TEST(Layers, SourcesIncludeOnlyTheirOwnLayerAndThoseBelow) {
    const auto includes = includesBelow(sourceRoot, "src");
    // A scan that finds little or nothing would pass the loop below without checking much, so the
    // count is tested first.
    ASSERT_GT(includes.size(), 1000u);
    for (const Include& include : includes) {
        if (!include.quoted)
            continue;
        // Scanned files carry the "src/" prefix but include targets are written without it, so it
        // is cut off before ranking.
        const int fileRank = rankOf(include.file.substr(std::string_view("src/").size()));
        const int targetRank = rankOf(include.target);
        EXPECT_NE(targetRank, unknownRank) << include.file << " includes " << include.target << " by no layer's path";
        EXPECT_TRUE(mayInclude(fileRank, targetRank)) << include.file << " includes " << include.target;
    }
}

TEST(Layers, TheSampleGeneratorStandsOnTheCatalogAlone) {
    const auto includes = includesBelow(sourceRoot, "sample");
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        if (!include.quoted || include.target.starts_with("sample/"))
            continue;
        // With rank 3 the generator may reach core/, host/, database/ and the maths. A target
        // outside the table ranks 100 and fails here as well.
        EXPECT_TRUE(mayInclude(sampleRank, rankOf(include.target))) << include.file << " includes " << include.target;
    }
}

TEST(Layers, OnlyTheHostUsesTheSystemsLibraries) {
    for (const Include& include : includesBelow(sourceRoot, "src")) {
        if (include.quoted || !isHostLibrary(include.target))
            continue;
        EXPECT_TRUE(include.file.starts_with("src/host/")) << include.file << " includes <" << include.target << ">";
    }
}

} // namespace
} // namespace Tavek::Testing
