/*
 * Appends a name to a folder fixed at compile time, without checking that the result exists.
 */
#include "support/Paths.h"

namespace Tavek::Testing {

std::filesystem::path programPath(const char* name) {
    return std::filesystem::path(TAVEK_BIN_DIR) / name;
}

std::filesystem::path testFilePath(const char* name) {
    return std::filesystem::path(TAVEK_TESTS_DIR) / name;
}

} // namespace Tavek::Testing
