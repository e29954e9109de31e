#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

/// What the preference store does to its files beside writing the database: making them last, and putting a fresh
/// database in a damaged one's place without reading the damaged one.
namespace Tavek::Host::Files {

/// Makes a file, or the names in a folder, last. Returns why they may not outlast a power cut.
std::error_code sync(const std::filesystem::path& path);

/// Makes the folder and those on the way to it, so that they last: each one made, and the one that holds them. Throws
/// std::system_error, with none of them left, where one cannot be made or made to last.
void makeFolders(const std::filesystem::path& folder);

/// Whether every byte of the file reads from the disk.
bool readsWhole(const std::filesystem::path& file);

/// Renames, never over another file. Returns why it could not.
int renameApart(const std::filesystem::path& from, const std::filesystem::path& to);

/// Gives `from` the first free name `FILE.unreadable-N` beside `file`, never replacing another file. Throws
/// std::system_error where it cannot.
std::filesystem::path setAside(const std::filesystem::path& from, const std::filesystem::path& file);

/// Puts the fresh file in the place of `file`, which is set aside whole and never read, and makes the names last.
/// Returns the set-aside name (the fresh file's where no other could be given), or none where `file` had gone, and why
/// the names may not outlast a power cut. Throws std::system_error, with `file` where it was, where the fresh file
/// cannot take its place.
struct Replaced {
    std::optional<std::filesystem::path> aside;
    std::error_code unsynced;
};
Replaced replace(const std::filesystem::path& fresh, const std::filesystem::path& file);

} // namespace Tavek::Host::Files
