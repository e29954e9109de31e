#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <sqlite3.h>

/// The little of SQLite that the preference store needs, with owning handles and exceptions.
namespace Tavek::Host::Sqlite {

class Error : public std::runtime_error {
public:
    explicit Error(sqlite3* database)
        : runtime_error(sqlite3_errmsg(database)),
          code(sqlite3_errcode(database)),
          systemError(sqlite3_system_errno(database)) {}

    /// Whether a sound database may give this error, as its file is held, cannot be opened, read or written now, or
    /// there is no memory or room; any other error is the file's damage.
    bool mayPass() const {
        switch (code) {
        case SQLITE_BUSY:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_FULL: return true;
        default: return false;
        }
    }

    /// In the system's words where the system failed: "No space left on device" rather than "database or disk is full".
    std::string cause() const {
        if (code == SQLITE_FULL)
            return std::make_error_code(std::errc::no_space_on_device).message();
        return code == SQLITE_IOERR && systemError != 0
                   ? std::error_code(systemError, std::generic_category()).message()
                   : what();
    }

    int code;
    int systemError;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    /// Parameters count from 1. The text must outlive the next `step`.
    void bind(int parameter, std::string_view text);
    void bind(int parameter, std::int64_t number);
    /// True while there is a row to read.
    bool step();
    /// Columns count from 0.
    std::string text(int column) const;
    std::int64_t integer(int column) const { return sqlite3_column_int64(mHandle.get(), column); }
    bool null(int column) const { return sqlite3_column_type(mHandle.get(), column) == SQLITE_NULL; }

private:
    sqlite3* mDatabase;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> mHandle{nullptr, sqlite3_finalize};
};

/// A connection. Closing it rolls back a transaction that is still open.
class Database {
public:
    /// Creates the file if there is none. Without `locks`, the file is neither locked nor looked at for others' locks,
    /// for a file system that has none.
    explicit Database(const std::filesystem::path& file, bool locks = true);

    void execute(const char* sql);
    Statement prepare(const char* sql) { return {mHandle.get(), sql}; }
    /// Known once the file has been read.
    bool readOnly() const { return sqlite3_db_readonly(mHandle.get(), "main") == 1; }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> mHandle{nullptr, sqlite3_close};
};

} // namespace Tavek::Host::Sqlite
