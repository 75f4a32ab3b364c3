#include "platform/store/SqlitePrefs.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// Why an existing file cannot be the store, checked before SQLite touches it; empty when it can (a
// missing or empty file becomes one). What failed is said as it is: an unreadable file is no proof of junk.
std::string unusableBecause(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (ec) return "cannot be read (" + ec.message() + ")";
    if (std::filesystem::is_directory(status)) return "is a folder, not a settings database";
    if (!std::filesystem::is_regular_file(status)) return "is not a plain file, not a settings database";
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
    char header[16] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof header)) {
        const ssize_t n = ::read(fd, header + got, sizeof header - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return std::string("cannot be read (") + std::strerror(err) + ")";
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got == 0) return {};
    if (got < 16 || std::memcmp(header, "SQLite format 3\0", 16) != 0) return "not a settings database";
    return {};
}

// A read-only URI; the path is percent-encoded so '?', '#' and '%' in a folder name stay part of it.
std::string readOnlyUri(const std::filesystem::path& file, bool immutable) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?mode=ro" + (immutable ? "&immutable=1" : "");
}

struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};
} // namespace

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file, Access access) : path_(file) {
    if (const std::string why = unusableBecause(file); !why.empty())
        throw StoreError(path_.string() + ": " + why);
    const bool readOnly = access == Access::ReadOnly;
    int rc;
    if (readOnly) {
        // Without a journal beside it the file holds every set, and immutable keeps SQLite from making one;
        // with one (a game is running, or died) the journal is read through its own index.
        std::error_code ec;
        const bool journal = std::filesystem::exists(path_.string() + "-wal", ec);
        rc = sqlite3_open_v2(readOnlyUri(file, !journal).c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX, nullptr);
    } else {
        rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    }
    // SQLite quietly falls back to reading a file it may not write; the first save would fail late.
    if (rc == SQLITE_OK && !readOnly && sqlite3_db_readonly(db_, "main") == 1) rc = SQLITE_READONLY;
    if (rc != SQLITE_OK) {
        std::string msg = !db_                    ? "out of memory"
                          : rc == SQLITE_READONLY ? "it may only be read"
                                                  : sqlite3_errmsg(db_);
        if (db_ && rc != SQLITE_READONLY && sqlite3_system_errno(db_) != 0)
            msg += ": " + std::string(std::strerror(sqlite3_system_errno(db_)));
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError(path_.string() + ": cannot open (" + msg + ")");
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        if (!readOnly) {
            exec("PRAGMA journal_mode=WAL");
            // In WAL mode NORMAL keeps every committed set across a crash of the process; only a power cut
            // can lose the last sets, never tear the file.
            exec("PRAGMA synchronous=NORMAL");
            // A kill rewrites the same few pages again and again: copying them into the file (and syncing
            // it) every 4,000 pages rather than 1,000 does that work a quarter as often. Commits are in
            // the journal either way.
            exec("PRAGMA wal_autocheckpoint=4000");
            // The table is made on the first start; later ones only look it up in the schema they read
            // anyway.
            if (sqlite3_table_column_metadata(db_, "main", "prefs", nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr) != SQLITE_OK)
                exec("CREATE TABLE IF NOT EXISTS prefs "
                     "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        }
        auto prepare = [&](const char* sql, sqlite3_stmt** out) {
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK)
                fail("prepare");
        };
        prepare("SELECT type, value FROM prefs WHERE key = ?1", &get_);
        prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                &set_);
        prepare("DELETE FROM prefs WHERE key = ?1", &remove_);
        prepare("SELECT key, type, value FROM prefs ORDER BY key", &all_);
        // A kill or a purchase opens and ends a transaction around its saves: no parsing each time.
        prepare("BEGIN IMMEDIATE", &begin_);
        prepare("COMMIT", &commit_);
        prepare("ROLLBACK", &rollback_);
    } catch (...) {
        finalizeStatements();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqlitePrefs::~SqlitePrefs() {
    finalizeStatements();
    sqlite3_close(db_);
}

void SqlitePrefs::finalizeStatements() {
    for (sqlite3_stmt* s : {get_, set_, remove_, all_, begin_, commit_, rollback_})
        sqlite3_finalize(s);
}

void SqlitePrefs::run(sqlite3_stmt* stmt, const char* what) {
    StatementReset guard{stmt};
    if (sqlite3_step(stmt) != SQLITE_DONE) fail(what);
}

void SqlitePrefs::fail(const std::string& what) const {
    throw StoreError(path_.string() + ": " + what + " failed (" + sqlite3_errmsg(db_) + ")");
}

void SqlitePrefs::exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw StoreError(path_.string() + ": " + msg);
    }
}

PrefValue SqlitePrefs::readRow(sqlite3_stmt* stmt, int typeColumn, int valueColumn) {
    switch (sqlite3_column_int(stmt, typeColumn)) {
    case 0:
        return PrefValue::ofInt(sqlite3_column_int(stmt, valueColumn));
    case 1:
        return PrefValue::ofFloat(static_cast<float>(sqlite3_column_double(stmt, valueColumn)));
    default: {
        const unsigned char* text = sqlite3_column_text(stmt, valueColumn);
        int len = sqlite3_column_bytes(stmt, valueColumn);
        return PrefValue::ofString(text ? std::string(reinterpret_cast<const char*>(text), len)
                                        : std::string());
    }
    }
}

std::optional<PrefValue> SqlitePrefs::get(const std::string& key) {
    StatementReset guard{get_};
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail("read of " + key);
    return readRow(get_, 0, 1);
}

void SqlitePrefs::set(const std::string& key, const PrefValue& value) {
    StatementReset guard{set_};
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(set_, 2, static_cast<int>(value.type));
    switch (value.type) {
    case PrefValue::Type::Int:
        sqlite3_bind_int(set_, 3, value.intValue);
        break;
    case PrefValue::Type::Float:
        sqlite3_bind_double(set_, 3, value.floatValue);
        break;
    case PrefValue::Type::String:
        sqlite3_bind_text(set_, 3, value.stringValue.data(), static_cast<int>(value.stringValue.size()),
                          SQLITE_STATIC);
        break;
    }
    if (sqlite3_step(set_) != SQLITE_DONE) fail("write of " + key);
}

void SqlitePrefs::remove(const std::string& key) {
    StatementReset guard{remove_};
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(remove_) != SQLITE_DONE) fail("delete of " + key);
}

std::vector<std::pair<std::string, PrefValue>> SqlitePrefs::all() {
    StatementReset guard{all_};
    std::vector<std::pair<std::string, PrefValue>> out;
    int rc;
    while ((rc = sqlite3_step(all_)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(all_, 0);
        out.emplace_back(key ? reinterpret_cast<const char*>(key) : "", readRow(all_, 1, 2));
    }
    if (rc != SQLITE_DONE) fail("listing");
    return out;
}

void SqlitePrefs::beginScope(int depth) {
    // The write lock is taken at the start, so the commit cannot be refused for a busy file.
    if (depth == 1) {
        run(begin_, "begin");
        return;
    }
    std::string sql = "SAVEPOINT s";
    sql += std::to_string(depth);
    exec(sql);
}

void SqlitePrefs::endScope(int depth, bool keep) {
    if (depth > 1) {
        // Appended rather than prepended: GCC 12 at -O3 warns falsely about "s" + std::to_string(depth).
        std::string point = "s";
        point += std::to_string(depth);
        std::string sql;
        if (!keep) sql.append("ROLLBACK TO ").append(point).append("; ");
        sql.append("RELEASE ").append(point);
        exec(sql);
        return;
    }
    if (!keep) {
        // Some failures end the transaction by themselves.
        if (!sqlite3_get_autocommit(db_)) run(rollback_, "rollback");
        return;
    }
    try {
        run(commit_, "commit");
    } catch (const StoreError&) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
