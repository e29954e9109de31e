#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tavek::Host {

/// The key-value store of strings that holds the saved games, owned by the engine. Values are read when the store is
/// opened and written by `flush`; nothing is created on disk before the first flush.
class Preferences {
public:
    /// Without a folder the store lives in memory. A damaged database is read row by row, so that a damaged page costs
    /// only the values on it; then it is set aside, the player is told so, and what could be read goes at once into a
    /// fresh database, or stays in memory until a flush succeeds. Throws std::runtime_error for a database that may be
    /// sound but cannot be read now, as starting without it would hide its saves.
    explicit Preferences(const std::filesystem::path& folder = {});

    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::optional<std::string> get(std::string_view key) const;
    void set(std::string key, std::string value);

    /// Makes every `set` since the last flush durable, all or none. On failure they are taken back, so that the store
    /// never shows a save that the next run would not find, and the player is told why.
    [[nodiscard]] bool flush();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const std::string* find(std::string_view key) const;
    void read();
    size_t salvage();
    void write(const Values& changes) const;
    void setAside(size_t found);

    std::filesystem::path mFile;
    Values mStored;
    Values mPending;
    /// True while what was kept of a damaged database is in no fresh one yet.
    bool mUnwritten = false;
};

} // namespace Tavek::Host
