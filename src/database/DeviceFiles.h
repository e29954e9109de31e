#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavek::Common {

/// A folder of the machine's own file system, addressed with the authoring tool's paths (".\res\bgm").
class DeviceFiles {
public:
    /// What lies beside the packaged files. It has no root in the player, and so never finds anything.
    static DeviceFiles sCurrent;

    DeviceFiles() = default;
    explicit DeviceFiles(std::filesystem::path root) : mRoot(std::move(root)) {}

    /// Where a path lies on the machine; empty without a root.
    std::filesystem::path locate(std::string_view path) const;

    bool exists(std::string_view path) const;
    bool dirExists(std::string_view path) const;
    /// The sorted names of what lies directly in a folder.
    std::vector<std::string> fileNames(std::string_view folder) const;
    std::vector<std::string> folderNames(std::string_view folder) const;

private:
    std::vector<std::string> names(std::string_view folder, std::filesystem::file_type type) const;

    std::optional<std::filesystem::path> mRoot;
};

} // namespace Tavek::Common
