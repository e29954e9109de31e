#include "host/storage/FolderLock.h"

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Tavek::Host {
namespace {

/// Long enough for another player to read or replace a damaged database, short enough that a stopped one cannot stall
/// this one for long.
constexpr std::chrono::seconds LOCK_WAIT{3};

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : mHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const auto until = std::chrono::steady_clock::now() + LOCK_WAIT;
    while (mHandle >= 0 && ::flock(mHandle, LOCK_EX | LOCK_NB) != 0) {
        // Where the file system has no locks, the players go on without.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(std::exchange(mHandle, -1));
            mLocks = false;
            return;
        }
        if (std::chrono::steady_clock::now() > until) {
            ::close(mHandle);
            throw std::runtime_error(
                fmt::format("the saved games in {} are in use by another program", folder.string()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

FolderLock::~FolderLock() {
    if (mHandle >= 0)
        ::close(mHandle);
}

} // namespace Tavek::Host
