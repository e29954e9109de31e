/*
 * Lists a folder's contents as tab-separated lines and writes the list into that same folder. The
 * scan gathers relative paths in a fixed order, and makeAssetList turns them into lines, reading
 * .ogg files for their loop points.
 */
#include "host/assets/AssetList.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/Files.h"
#include "core/Text.h"
#include "host/assets/OggLoopTags.h"

namespace Tavek::Host {

namespace fs = std::filesystem;

namespace {

/// Keyed by lower-case path, then by path, so that the order is the same on every file system.
using OrderedEntries = std::map<std::pair<std::string, std::string>, bool>;

void scanInto(OrderedEntries& entries, const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    // A folder that can't be opened gives the end iterator at once, so it adds nothing instead of
    // throwing.
    for (fs::directory_iterator it(folder, error); it != fs::directory_iterator(); it.increment(error)) {
        const std::string path = prefix + it->path().filename().string();
        // Tabs and line breaks separate the list's fields and lines, so such a path can't be
        // listed. Skipping links keeps the recursion from going round in circles.
        const bool breaksList = path.find_first_of("\t\r\n") != std::string::npos;
        if (breaksList || it->is_symlink(error))
            continue;
        const bool isFolder = it->is_directory(error);
        if (isFolder || it->is_regular_file(error))
            entries[{Text::toLower(path), path}] = isFolder;
        if (isFolder)
            scanInto(entries, it->path(), path + '/');
    }
}

std::string loopFields(const fs::path& folder, const std::string& path) {
    if (!Text::toLower(path).ends_with(".ogg"))
        return {};
    const auto sound = readFile(folder / path);
    const auto loop = sound ? readOggLoopTags(*sound) : std::nullopt;
    // Without loop points the line simply has no further fields.
    return loop ? fmt::format("\t{}\t{}", loop->start, loop->end) : std::string();
}

} // namespace

std::vector<FolderEntry> scanFolder(const fs::path& folder) {
    OrderedEntries ordered;
    scanInto(ordered, folder, "");
    std::vector<FolderEntry> entries;
    // The lower-case half of the key only sorts; the entry keeps the path as it is spelled on
    // disk.
    for (const auto& [key, isFolder] : ordered)
        entries.push_back({key.second, isFolder});
    return entries;
}

std::string makeAssetList(const fs::path& folder, const std::vector<FolderEntry>& entries) {
    std::string list;
    for (const auto& [path, isFolder] : entries) {
        // The third field is the file's folder: "sounds/bell.ogg" gives "sounds/". A path without
        // a slash gives an empty one, as npos + 1 wraps to 0. The list leaves itself out, so
        // writing it again doesn't change it.
        if (isFolder)
            list += fmt::format("D\t{}\n", path);
        else if (path != ASSET_LIST_NAME)
            list += fmt::format("F\t{}\t{}{}\n", path, path.substr(0, path.rfind('/') + 1), loopFields(folder, path));
    }
    return list;
}

void writeAssetList(const fs::path& folder) {
    const std::string list = makeAssetList(folder, scanFolder(folder));
    writeFile(folder / ASSET_LIST_NAME, asBytes(list));
}

} // namespace Tavek::Host
