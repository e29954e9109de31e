#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The packaging step: the list that names every file and folder of a game.
namespace Tavek::Host {

/// The list's file name. A language folder counts as present when it holds a list of its own.
inline constexpr std::string_view ASSET_LIST_NAME = "assets";

struct FolderEntry {
    /// Below the scanned folder, with "/" between its elements.
    std::string path;
    bool isFolder = false;
};

/// Every file and folder at any depth, ordered by lower-case path. Links are left out, as they may lead anywhere.
std::vector<FolderEntry> scanFolder(const std::filesystem::path& folder);

/// The list's text: "F", path, folder and a sound's loop points for a file; "D" and path for a folder.
std::string makeAssetList(const std::filesystem::path& folder, const std::vector<FolderEntry>& entries);

/// Packages a folder: writes its asset list into it. Throws when the file cannot be written.
void writeAssetList(const std::filesystem::path& folder);

} // namespace Tavek::Host
