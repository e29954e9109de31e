#include "host/storage/Files.h"

#include <array>
#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <unistd.h>

namespace Tavek::Host::Files {
namespace {

namespace fs = std::filesystem;

int renamed(const fs::path& from, const fs::path& to, unsigned flags = 0) {
    const int result = flags == 0 ? ::rename(from.c_str(), to.c_str())
                                  : ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
    return result == 0 ? 0 : errno;
}

/// Whether the file system, or the kernel, lacks what a rename's flags ask for.
bool unsupported(int error) {
    return error == EINVAL || error == ENOSYS;
}

void fail(int error) {
    throw std::system_error(error, std::generic_category());
}

} // namespace

int renameApart(const fs::path& from, const fs::path& to) {
    const int error = renamed(from, to, RENAME_NOREPLACE);
    if (!unsupported(error))
        return error;
    // Where the file system cannot refuse to replace, the folder's lock keeps every player from making the name
    // meanwhile.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(to, ignored)) ? EEXIST : renamed(from, to);
}

std::error_code sync(const fs::path& path) {
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    const std::error_code error(synced ? 0 : errno, std::generic_category());
    if (handle >= 0)
        ::close(handle);
    return error;
}

void makeFolders(const fs::path& folder) {
    std::vector<fs::path> made;
    std::error_code error;
    for (fs::path path = folder; !fs::exists(path, error) && path != path.parent_path(); path = path.parent_path())
        made.push_back(path);
    fs::create_directories(folder, error);
    for (size_t at = 0; !made.empty() && at <= made.size() && !error; ++at)
        error = sync(at < made.size() ? made[at] : made.back().parent_path());
    if (!error)
        return;
    // So that the next save makes them again.
    std::error_code ignored;
    for (const fs::path& path : made)
        fs::remove(path, ignored);
    throw std::system_error(error, "cannot make the save folder");
}

bool readsWhole(const fs::path& file) {
    const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    std::array<char, 1 << 16> bytes;
    ssize_t size = 0;
    for (off_t at = 0; (size = ::pread(handle, bytes.data(), bytes.size(), at)) > 0; at += size) {
    }
    ::close(handle);
    return size == 0;
}

fs::path setAside(const fs::path& from, const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.unreadable-{}", file.string(), number);
        if (const int error = renameApart(from, aside); error != EEXIST) {
            if (error != 0)
                fail(error);
            return aside;
        }
    }
}

Replaced replace(const fs::path& fresh, const fs::path& file) {
    const fs::path folder = file.parent_path();
    Replaced replaced;
    if (const int error = renamed(fresh, file, RENAME_EXCHANGE); error == 0) {
        // The swap lasts before the damaged file, now under the fresh one's name, takes its second name; where this
        // fails, the sync after it tells it.
        (void)sync(folder);
        try {
            replaced.aside = setAside(fresh, file);
        } catch (const std::system_error&) {
            // Past the swap, the damaged file keeps the fresh one's name, which the next start takes for a damaged
            // file set aside.
            replaced.aside = fresh;
        }
    } else if (error == ENOENT) {
        if (const int moved = renameApart(fresh, file))
            fail(moved);
    } else if (unsupported(error)) {
        // Where the file system cannot swap two files, the name is empty between the two renames: every player
        // looks for the file only under the folder's lock, and where a kill comes between them, the next start puts
        // the fresh one in its place.
        replaced.aside = setAside(file, file);
        if (const int moved = renamed(fresh, file)) {
            // Never over a file that another player put there meanwhile, where there are no locks.
            (void)renameApart(*replaced.aside, file);
            fail(moved);
        }
    } else {
        fail(error);
    }
    replaced.unsynced = sync(folder);
    return replaced;
}

} // namespace Tavek::Host::Files
