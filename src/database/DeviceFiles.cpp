/*
 * Answers questions about real files below one root folder. Each query goes through locate, whose
 * empty result for a missing root or invalid path makes the query find nothing.
 */
#include "database/DeviceFiles.h"

#include <algorithm>

#include "database/FileUtil.h"

namespace Tavek::Common {

namespace fs = std::filesystem;

DeviceFiles DeviceFiles::sCurrent;

fs::path DeviceFiles::locate(std::string_view path) const {
    const std::optional<std::string> normalized = FileUtil::tryNormalize(path);
    if (!mRoot || !normalized)
        return {};
    // Joining an absolute path would replace the root, so relative_path strips a leading slash
    // first.
    return *mRoot / fs::path(*normalized).relative_path();
}

bool DeviceFiles::exists(std::string_view path) const {
    std::error_code error;
    return fs::is_regular_file(locate(path), error);
}

bool DeviceFiles::dirExists(std::string_view path) const {
    std::error_code error;
    return fs::is_directory(locate(path), error);
}

std::vector<std::string> DeviceFiles::fileNames(std::string_view folder) const {
    return names(folder, fs::file_type::regular);
}

std::vector<std::string> DeviceFiles::folderNames(std::string_view folder) const {
    return names(folder, fs::file_type::directory);
}

std::vector<std::string> DeviceFiles::names(std::string_view folder, fs::file_type type) const {
    std::vector<std::string> found;
    std::error_code error;
    // A folder that can't be opened yields the end iterator, hence an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(locate(folder), error)) {
        // Links are not followed here, so a link to a file appears in neither list although exists
        // accepts it.
        if (entry.symlink_status(error).type() == type)
            found.push_back(entry.path().filename().string());
    }
    std::ranges::sort(found);
    return found;
}

} // namespace Tavek::Common
