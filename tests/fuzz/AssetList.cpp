// The asset list that names a game's files, and the lookups that the game's file system answers from it.

#include <algorithm>
#include <span>
#include <string_view>

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/FileUtil.h"
#include "host/Engine.h"
#include "support/TempFolder.h"

using namespace Tavek;
using Common::FileUtil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Testing::TempFolder folder;
    static Host::Engine& engine = [&]() -> Host::Engine& {
        // The store indexes its files once, and reads the list afresh each time it is asked for.
        folder.write("assets", "");
        Common::Catalog::sResourceDir = "assets/resources/";
        return *new Host::Engine({.gameFolder = folder.path()});
    }();
    (void)engine;
    folder.write("assets", ByteView(data, size));
    FileUtil::initialize();

    const auto& entries = FileUtil::entryList();
    for (const FileUtil::AssetEntry& entry : std::span(entries).first(std::min<size_t>(entries.size(), 16))) {
        FileUtil::exists(entry.path);
        FileUtil::dirExists(entry.dir);
        FileUtil::findEntryByName(entry.dir, entry.name);
        FileUtil::getExtras(entry.path);
        FileUtil::getFiles(entry.dir, "*" + entry.name.substr(0, 2) + "*?", Common::SearchOption::AllDirectories);
        FileUtil::getDirectories(entry.dir);
        FileUtil::getFileSystemEntries(entry.dir);
        FileUtil::toResourceName(entry.path, true);
    }
    return 0;
}
