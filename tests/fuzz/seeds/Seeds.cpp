// Writes a seed corpus for each fuzzer: seeds OUT_DIR SAMPLE_GAME_DIR. The sample game's own files serve as they
// are, and the project's writers make the rest.

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>

#include <fmt/format.h>

#include "battle/engine/Formula.h"
#include "core/BinaryWriter.h"
#include "core/Files.h"
#include "core/Text.h"
#include "database/FileUtil.h"
#include "database/rom/Script.h"
#include "fuzz/SmallCatalog.h"
#include "host/Engine.h"
#include "host/storage/Preferences.h"
#include "shell/gamedata/Base64.h"
#include "shell/gamedata/GameDataManager.h"

using namespace Tavek;
namespace fs = std::filesystem;
using Common::Catalog;

namespace {

// Set once at the start of main, before the first seed is written, since seed() builds each path
// from it.
fs::path gOut;
// Shared by all targets, so a number is used once in the whole run and the numbers within one
// folder have gaps.
int gCount = 0;

// The target's folder is made beforehand in main. The number is padded to four digits, so the
// seventh seed is seed-0007.
void seed(std::string_view target, ByteView bytes) {
    writeFile(gOut / target / fmt::format("seed-{:04}", ++gCount), bytes);
}

// Hands over the characters alone: a literal's terminating null is not part of the view.
void seed(std::string_view target, std::string_view text) {
    seed(target, asBytes(text));
}

/// The sample's files, by their endings.
void copySampleFiles(const fs::path& game) {
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {".tvr", "Catalog"}, {".def", "Definition"}, {".ptcl", "Particle"}};
    for (const auto& file : fs::recursive_directory_iterator(game)) {
        const std::string name = Text::toLower(file.path().filename().string());
        for (const auto& [ending, target] : kinds) {
            if (name.ends_with(ending))
                seed(target, *readFile(file.path()));
        }
        if (name == "assets")
            seed("AssetList", *readFile(file.path()));
    }
}

/// Each of the sample's scripts, as the script fuzzer reads lines.
void writeScripts(const fs::path& game) {
    // The engine and the catalog below last only as long as this function; writeSavedGames starts
    // an engine of its own.
    Host::Engine engine({.gameFolder = game});
    Catalog::sResourceDir = "assets/resources/";
    Catalog::sCommonResourceDir = "assets/resources/samples/common/";
    Common::FileUtil::initialize();
    Catalog catalog;
    catalog.load();
    for (const Common::Rom::Script* script : catalog.getFilteredItemList<Common::Rom::Script>()) {
        // Lines go back to back with no count before them, because the script fuzzer loads lines
        // until its input runs out. It stops at 64, so the rest of a longer script goes unread.
        BinaryWriter writer;
        for (const auto& line : script->commands)
            line.save(writer);
        // An empty script would make an empty input, at which the script fuzzer returns at once.
        if (!script->commands.empty())
            seed("Script", writer.bytes());
    }
}

/// A new game and one with members and items, saved against the fuzzer's catalog.
void writeSavedGames() {
    Host::Engine engine;
    Catalog& catalog = Fuzzing::smallCatalog();
    Common::GameDataManager game(catalog);
    game.inititalize(catalog);
    // Each round saves first and changes the party afterwards. Round 0 therefore writes the new
    // game and round 1 the party that round 0 filled; what round 1 adds is not saved.
    for (int round = 0; round < 2; ++round) {
        if (!Common::GameDataManager::Save(game, 1))
            throw std::runtime_error("cannot save");
        // The store holds Base64 text, but the fuzzer encodes its input itself before storing it.
        // The seed must be the decoded bytes, or they would be encoded twice.
        seed("SavedGame", Base64::decode(*engine.preferences().get(Common::GameDataManager::GetDataPath(1))));
        for (const auto* hero : catalog.getFilteredItemList<Common::Rom::Hero>())
            game.party.AddMember(const_cast<Common::Rom::Hero*>(hero));
        // The two heroes take GUIDs 1 and 2 in the small catalog, so 3, 4 and 5 are the potion,
        // the weapon and the armour.
        for (uint8_t item = 3; item <= 5; ++item)
            game.party.AddItem(Testing::testGuid(item), item);
        game.party.AddMoney(500);
    }
}

void writeTexts() {
    for (const char* formula :
         {"a.atk*0.4+rand(0,4)", "(a.mgc - b.def / 2) * 3", "max(a.hp, b.mhp) % 7", "min(1,2)+a.edef*b.spd-(-3)"}) {
        // Room for two sets of operands comes first, and the formula's characters follow without
        // their terminating null.
        Bytes bytes(2 * sizeof(Engine::FormulaOperands));
        bytes.insert(bytes.end(), formula, formula + std::strlen(formula));
        seed("Formula", bytes);
    }
    // The doubled backslashes reach the seed as single ones, while \n is a real line break. In the
    // last message \x10 ends before the w, which is no hex digit, and so is one byte.
    for (const char* message :
         {"@Hello\\c[FF0000] red\\c[FFF]\\! and \\w[0.5]on\nsecond line\nthird\nfourth",
          "(\\z[150]\\b\\i\\ubig\\z\\r[漢字,かんじ] \\> fast\\< \\^", "\x10word wrap wrap wrap wrap"})
        seed("Message", message);
    for (const char* layout : {"ABCDEFG abcdefg\nHIJKLMN hijklmn\n0123456 \\d\\e\n\\t\\s\\\\ !?", "あいうえお\n\\c\\t"})
        seed("Keyboard", layout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: seeds OUT_DIR SAMPLE_GAME_DIR\n";
        return 2;
    }
    gOut = argv[1];
    // A target named in a seed() call needs its folder in this list.
    for (const char* target :
         {"Catalog", "Definition", "Particle", "AssetList", "Script", "SavedGame", "Formula", "Message", "Keyboard"})
        fs::create_directories(gOut / target);
    copySampleFiles(argv[2]);
    writeScripts(argv[2]);
    writeSavedGames();
    writeTexts();
    std::cout << gCount << " seeds in " << gOut.string() << '\n';
    return 0;
}
