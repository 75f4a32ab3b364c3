#pragma once
#include <filesystem>
#include <stdexcept>

#include "platform/store/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

// The store could not be opened or used; the message names the path.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stored settings in one SQLite file. Each set is its own transaction in a WAL journal: a set that returned
// survives a crash of the game, and the file is never left torn.
class SqlitePrefs : public PrefsBackend {
public:
    // Opens or creates the file; StoreError naming the path when it cannot, or when it is not a database
    // (an existing file that is not one is left untouched).
    explicit SqlitePrefs(const std::filesystem::path& file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<PrefValue> get(const std::string& key) override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::pair<std::string, PrefValue>> all() override;

private:
    [[noreturn]] void fail(const std::string& what) const;
    void exec(const char* sql);
    static PrefValue readRow(sqlite3_stmt* stmt, int typeColumn, int valueColumn);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
};
