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
    /// Without a folder the store lives in memory. A damaged database is set aside and the store starts empty. Throws
    /// std::runtime_error for one that may be sound but cannot be read now, as starting empty would hide its saves.
    explicit Preferences(const std::filesystem::path& folder = {});

    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::optional<std::string> get(std::string_view key) const;
    void set(std::string key, std::string value);

    /// Makes every `set` since the last flush durable, all or none. On failure they are taken back, so that the store
    /// never shows a save that the next run would not find.
    [[nodiscard]] bool flush();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const std::string* find(std::string_view key) const;
    void read();
    void write(const Values& changes) const;
    void setAside() const;

    std::filesystem::path mFile;
    Values mStored;
    Values mPending;
};

} // namespace Tavek::Host
