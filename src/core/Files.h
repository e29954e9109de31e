#pragma once

#include <filesystem>
#include <optional>

#include "core/Bytes.h"

namespace Tavek {

/// A whole file of the machine's own file system; nothing when it cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);
/// Makes the folders on the way. Throws std::filesystem::filesystem_error.
void writeFile(const std::filesystem::path& path, ByteView bytes);

} // namespace Tavek
