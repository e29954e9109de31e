#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/storage/FolderLock.h"
#include "host/storage/Reading.h"
#include "host/storage/Salvage.h"

namespace Tavek::Host {

/// The key-value store of strings that holds the saved games, owned by the engine. Values are read when the store is
/// opened and written by `flush`; nothing is created on disk before the first flush.
class Preferences {
public:
    /// The slot number, as the player knows it, of the key of a saved game; none for any other key.
    using SlotOf = std::function<std::optional<int>(std::string_view key)>;

    /// Without a folder the store lives in memory. A damaged database is read row by row, so that a damaged page costs
    /// only the values on it; what could be read goes at once into a fresh database, the damaged one is set aside whole
    /// without being read, and the player is told which slots were kept and lost (by `slotOf`). Where no fresh
    /// database can be written, the damaged one stays in its place, and what was read serves this run until a flush can
    /// write it. A database that opens read-only in a folder where the player may write is replaced too, as no save
    /// could go into it. Where `preferences.db` is a link, the store is the file that it names. Throws
    /// std::runtime_error for a database that may be sound but cannot be read now, another program's use of the folder
    /// and a link to nothing included, as starting without it would hide its saves.
    explicit Preferences(const std::filesystem::path& folder = {}, SlotOf slotOf = {});

    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::optional<std::string> get(std::string_view key) const;
    /// A value holds no NUL byte: the flush refuses one.
    void set(std::string key, std::string value);

    /// Makes every `set` since the last flush durable, all or none. On failure they are taken back, so that the store
    /// never shows a save that the next run would not find, and the player is told why.
    [[nodiscard]] bool flush();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const std::string* find(std::string_view key) const;
    bool lookFor();
    void keep(Found&& found);
    std::optional<FolderLock> lockBeside() const;
    std::vector<std::filesystem::path> leftovers(bool everyones, bool locked) const;
    void settle(const std::filesystem::path& left, const Values& stored, bool locks) const;
    void replaceOrJoin(const Values& changes, bool locks);
    void replace(const Values& values, bool locks);
    std::string head(bool replaced) const;
    std::string damage(bool forThisRun) const;

    std::filesystem::path mFolder;
    /// Where the folder's `preferences.db` leads.
    std::filesystem::path mFile;
    SlotOf mSlotOf;
    Values mStored;
    Values mPending;
    /// True while the damaged database that `mStored` was kept from still stands in its place, as no fresh one could
    /// be written yet.
    bool mDamaged = false;
    /// Why the database that `mStored` was kept from could not serve, and what it lost.
    Fault mFault = Fault::none;
    Salvage::Losses mLost;
};

} // namespace Tavek::Host
