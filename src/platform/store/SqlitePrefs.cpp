#include "platform/store/SqlitePrefs.h"

#include <cstring>
#include <fstream>

#include <sqlite3.h>

namespace {
// An existing non-empty file must start with SQLite's header; we check before SQLite touches it.
bool looksLikeDatabase(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    if (std::filesystem::is_directory(file, ec)) return false;
    if (std::filesystem::file_size(file, ec) == 0) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == 16 && std::memcmp(header, "SQLite format 3\0", 16) == 0;
}

struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};
} // namespace

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file) : path_(file) {
    if (!looksLikeDatabase(file)) throw StoreError(path_.string() + ": not a settings database");
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError(path_.string() + ": cannot open (" + msg + ")");
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        exec("PRAGMA journal_mode=WAL");
        // In WAL mode NORMAL keeps every committed set across a crash of the process; only a power cut
        // can lose the last sets, never tear the file.
        exec("PRAGMA synchronous=NORMAL");
        exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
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
    } catch (...) {
        for (sqlite3_stmt* s : {get_, set_, remove_, all_}) sqlite3_finalize(s);
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqlitePrefs::~SqlitePrefs() {
    for (sqlite3_stmt* s : {get_, set_, remove_, all_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

void SqlitePrefs::fail(const std::string& what) const {
    throw StoreError(path_.string() + ": " + what + " failed (" + sqlite3_errmsg(db_) + ")");
}

void SqlitePrefs::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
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
        return PrefValue::ofString(text ? std::string(reinterpret_cast<const char*>(text), len) : std::string());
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
