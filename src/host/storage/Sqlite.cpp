#include "host/storage/Sqlite.h"

namespace Tavek::Host::Sqlite {
namespace {

// Met by a program that does not take the save folder's lock, or by players where the file system has no locks: long
// enough for a short transaction of theirs to end.
constexpr int busyTimeoutMilliseconds = 2000;

void check(sqlite3* database, int result) {
    if (result != SQLITE_OK)
        throw Error(database);
}

} // namespace

Statement::Statement(sqlite3* database, const char* sql) : mDatabase(database) {
    sqlite3_stmt* handle = nullptr;
    check(database, sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    mHandle.reset(handle);
}

void Statement::bind(int parameter, std::string_view text) {
    check(mDatabase, sqlite3_bind_text64(mHandle.get(), parameter, text.data(), text.size(), nullptr, SQLITE_UTF8));
}

void Statement::bind(int parameter, std::int64_t number) {
    check(mDatabase, sqlite3_bind_int64(mHandle.get(), parameter, number));
}

bool Statement::step() {
    const int result = sqlite3_step(mHandle.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw Error(mDatabase);
    return result == SQLITE_ROW;
}

std::string Statement::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(mHandle.get(), column);
    return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(mHandle.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file, bool locks) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       locks ? nullptr : "unix-none");
    mHandle.reset(handle);
    check(handle, result);
    sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
}

void Database::execute(const char* sql) {
    check(mHandle.get(), sqlite3_exec(mHandle.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace Tavek::Host::Sqlite
