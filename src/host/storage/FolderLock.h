#pragma once

#include <filesystem>

namespace Tavek::Host {

/// An exclusive lock on a save folder while it lives: every player on it looks for, reads, replaces and writes the
/// database under it, so that none sets aside or replaces a file that another is writing.
class FolderLock {
public:
    /// Waits a few seconds at most for another player's turn. Throws std::runtime_error where the folder stays held.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return mHandle >= 0; }
    /// False where the file system has no locks: then the database's own cannot be taken either.
    bool locks() const { return mLocks; }

private:
    int mHandle;
    bool mLocks = true;
};

} // namespace Tavek::Host
