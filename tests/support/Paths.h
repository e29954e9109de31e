#pragma once

#include <filesystem>

namespace Tavek::Testing {

/// One of this build's programs, such as "tavek-player".
std::filesystem::path programPath(const char* name);
/// A file below tests/.
std::filesystem::path testFilePath(const char* name);

} // namespace Tavek::Testing
