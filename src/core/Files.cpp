/*
 * Moves whole files between disk and memory in one piece.
 */
#include "core/Files.h"

#include <cerrno>
#include <fstream>

namespace Tavek {

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code reports a missing file without throwing.
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since it was measured fails here, so no half-filled buffer is
    // returned.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void writeFile(const std::filesystem::path& path, ByteView bytes) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << asText(bytes);
    // Closing writes out what is still buffered, so a failure at that point also reaches the check
    // below.
    file.close();
    if (!file)
        throw std::filesystem::filesystem_error("cannot write", path, std::error_code(errno, std::generic_category()));
}

} // namespace Tavek
