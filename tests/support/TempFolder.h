#pragma once

#include <filesystem>
#include <string_view>

#include "core/Bytes.h"

namespace Tavek::Testing {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return root; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return root / name; }

    /// Makes the folders on the way.
    void write(const std::filesystem::path& name, ByteView bytes) const;
    void write(const std::filesystem::path& name, std::string_view text) const { write(name, asBytes(text)); }
    Bytes read(const std::filesystem::path& name) const;

private:
    std::filesystem::path root;
};

} // namespace Tavek::Testing
