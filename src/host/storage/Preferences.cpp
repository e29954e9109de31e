#include "host/storage/Preferences.h"

#include <utility>

#include <fmt/format.h>

#include "core/Log.h"
#include "host/storage/Sqlite.h"

namespace Tavek::Host {
namespace {

namespace fs = std::filesystem;

/// Not a database, a broken one, or one whose table has other columns.
bool isDamage(const Sqlite::Error& error) {
    return error.code == SQLITE_NOTADB || error.code == SQLITE_CORRUPT || error.code == SQLITE_ERROR;
}

} // namespace

Preferences::Preferences(const fs::path& folder) {
    if (folder.empty())
        return;
    mFile = fs::absolute(folder / "preferences.db");
    if (std::error_code ignored; !fs::exists(mFile, ignored))
        return;
    try {
        read();
    } catch (const Sqlite::Error& error) {
        if (!isDamage(error))
            throw std::runtime_error(
                fmt::format("cannot read the saved games in {}: {}", mFile.string(), error.what()));
        mStored.clear();
        setAside();
    }
}

std::optional<std::string> Preferences::get(std::string_view key) const {
    const std::string* value = find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Preferences::set(std::string key, std::string value) {
    mPending.insert_or_assign(std::move(key), std::move(value));
}

bool Preferences::flush() {
    Values changes = std::exchange(mPending, {});
    try {
        if (!mFile.empty() && !changes.empty())
            write(changes);
    } catch (const std::runtime_error& error) {
        Log::write(fmt::format("Cannot write {}: {}", mFile.string(), error.what()));
        return false;
    }
    for (auto& [key, value] : changes)
        mStored[key] = std::move(value);
    return true;
}

const std::string* Preferences::find(std::string_view key) const {
    for (const Values* values : {&mPending, &mStored}) {
        if (const auto found = values->find(key); found != values->end())
            return &found->second;
    }
    return nullptr;
}

void Preferences::read() {
    Sqlite::Database database(mFile);
    // A first flush that was cut short leaves a sound database without the table.
    if (!database.prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").step())
        return;
    Sqlite::Statement rows = database.prepare("SELECT key, value FROM preferences");
    while (rows.step())
        mStored[rows.text(0)] = rows.text(1);
}

void Preferences::write(const Values& changes) const {
    fs::create_directories(mFile.parent_path());
    Sqlite::Database database(mFile);
    database.execute("PRAGMA synchronous = EXTRA;"
                     "BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, value] : changes) {
        Sqlite::Statement replace = database.prepare("REPLACE INTO preferences(key, value) VALUES(?, ?)");
        replace.bind(1, key);
        replace.bind(2, value);
        replace.step();
    }
    database.execute("COMMIT");
}

void Preferences::setAside() const {
    fs::path aside;
    int number = 1;
    do {
        aside = fmt::format("{}.unreadable-{}", mFile.string(), number++);
    } while (fs::exists(aside));
    fs::rename(mFile, aside);
    Log::write(fmt::format("{} is damaged and was set aside as {}", mFile.string(), aside.string()));
}

} // namespace Tavek::Host
