#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tavek::Host {

/// The key-value store of strings that holds the saved games, owned by the engine. Values are read when the store is
/// opened and written by `flush`; nothing is created on disk before the first flush.
class Preferences {
public:
    /// Without a folder the store lives in memory. A damaged database is read row by row, so that a damaged page costs
    /// only the values on it; what could be read goes at once into a fresh database, the damaged one is set aside, and
    /// the player is told so. Where no fresh database can be written, the damaged one stays in its place for the next
    /// run, and what was read serves this one until a flush can write it. Throws std::runtime_error for a database
    /// that may be sound but cannot be read now, as starting without it would hide its saves.
    explicit Preferences(const std::filesystem::path& folder = {});

    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::optional<std::string> get(std::string_view key) const;
    void set(std::string key, std::string value);

    /// Makes every `set` since the last flush durable, all or none. On failure they are taken back, so that the store
    /// never shows a save that the next run would not find, and the player is told why.
    [[nodiscard]] bool flush();

    /// A file's device and number, which tell whether a path still names the file that was read.
    using FileIdentity = std::pair<uint64_t, uint64_t>;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const std::string* find(std::string_view key) const;
    /// False when the database is damaged.
    bool read();
    void recover();
    size_t salvage();
    std::string keptEntries() const;
    /// What became of the damaged database when it was set aside.
    struct Replacement {
        /// Its new name; none when it had gone.
        std::optional<std::filesystem::path> aside;
        /// Why the fresh one, in its place, may not outlast a power cut; empty when it will.
        std::string unsynced;
    };
    std::string told(const Replacement& done, bool intoFresh) const;
    /// With `kept`, those values go in first where the file lacks their keys.
    static void write(const std::filesystem::path& file, const Values& changes, const Values* kept = nullptr);
    Replacement replaceDamaged(const Values& values) const;
    struct Aside {
        std::filesystem::path path;
        /// Whether the damaged database still has its own name too.
        bool linked = false;
    };
    Replacement moveAside() const;
    Aside nameAside() const;
    static void syncFolder(const std::filesystem::path& folder);

    std::filesystem::path mFile;
    Values mStored;
    Values mPending;
    /// True while the damaged database that `mStored` was kept from still stands in its place, as no fresh one could
    /// be written yet.
    bool mDamaged = false;
    /// Of a damaged database: how many entries were found in it, and how many of them read whole.
    size_t mFound = 0;
    size_t mKept = 0;
    /// The database file as it was found when the store was opened, and, while it is damaged and in its place, the
    /// descriptor that keeps another file from taking its number.
    std::optional<FileIdentity> mIdentity;
    std::shared_ptr<const int> mPinned;
};

} // namespace Tavek::Host
