/*
 * Keeps a sample's output folder replaceable without touching files it did not write. The
 * constructor checks the folder against the list left by the last run and opens an empty draft
 * inside it. `publish` then swaps the old content for the draft, and the destructor removes what
 * is left of the draft.
 */
#include "sample/OutputFolder.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Files.h"
#include "core/Text.h"

namespace Tavek::Sample {

namespace fs = std::filesystem;

namespace {

constexpr const char* listName = ".tavek-sample";
constexpr const char* draftName = ".tavek-sample-draft";

/// Every file and folder below a folder, but for the draft.
std::set<std::string> contentsOf(const fs::path& folder) {
    std::set<std::string> paths;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // Relative paths with forward slashes, the form in which the list stores them. Folders
        // count too: res/a.png yields both "res" and "res/a.png".
        const std::string path = entry->path().lexically_relative(folder).generic_string();
        if (path == draftName)
            entry.disable_recursion_pending();
        else
            paths.insert(path);
    }
    return paths;
}

// Gathers the entries before the caller removes or renames them, as changing a folder during
// iteration may or may not show in the iterator.
std::vector<fs::path> childrenOf(const fs::path& folder) {
    return {fs::directory_iterator(folder), {}};
}

} // namespace

OutputFolder::OutputFolder(fs::path folder) : mFolder(std::move(folder)), mDraft(mFolder / draftName) {
    // The check comes before the first change on disk, so a refused folder stays as it was.
    if (fs::exists(mFolder))
        refuseForeignFiles();
    fs::create_directories(mFolder);
    fs::remove_all(mDraft);
    fs::create_directory(mDraft);
}

OutputFolder::~OutputFolder() {
    std::error_code ignored;
    fs::remove_all(mDraft, ignored);
}

void OutputFolder::refuseForeignFiles() const {
    if (!fs::is_directory(mFolder))
        throw std::runtime_error(mFolder.string() + " is not a folder");
    // Without a list everything found counts as foreign, so only an empty folder passes. Listed
    // paths that no longer exist do no harm.
    std::set<std::string> foreign = contentsOf(mFolder);
    if (const std::optional<Bytes> list = readFile(mFolder / listName))
        for (const std::string& path : Text::splitLines(asText(*list)))
            foreign.erase(path);
    if (!foreign.empty())
        throw std::runtime_error(
            fmt::format("{} holds {}, which is no part of an earlier sample", mFolder.string(), *foreign.begin()));
}

void OutputFolder::publish() {
    // Taken before the renames empty the draft. The old files go before the new list is written,
    // since it may not name them.
    const std::string list = fmt::format("{}\n{}\n", listName, fmt::join(contentsOf(mDraft), "\n"));
    // A list is in place at every moment, so a run that is cut short here can still be repeated.
    for (const fs::path& old : childrenOf(mFolder))
        if (old.filename() != draftName && old.filename() != listName)
            fs::remove_all(old);
    writeFile(mFolder / listName, asBytes(list));
    for (const fs::path& made : childrenOf(mDraft))
        fs::rename(made, mFolder / made.filename());
}

} // namespace Tavek::Sample
