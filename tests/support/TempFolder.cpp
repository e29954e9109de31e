/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes files below
 * it, and deletes the whole tree at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "core/Files.h"

namespace Tavek::Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tavek-XXXXXX";
    // Overwrites the X's in place, so the name is final only after this call.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    root = name;
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void TempFolder::write(const std::filesystem::path& name, ByteView bytes) const {
    writeFile(root / name, bytes);
}

Bytes TempFolder::read(const std::filesystem::path& name) const {
    return readFile(root / name).value();
}

} // namespace Tavek::Testing
