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

// Stored settings in one SQLite file, in a WAL journal. Outside a scope each set is its own transaction; a
// PrefsTransaction makes one transaction of the sets inside it (inner scopes are savepoints). What was
// committed survives a crash of the game, what was not is gone as a whole, and the file is never torn.
class SqlitePrefs : public PrefsBackend {
  public:
    // ReadOnly creates and writes nothing, not even SQLite's journal files, and every set fails; it reads
    // a game that is running on the file too.
    enum class Access { ReadWrite, ReadOnly };

    // Opens (ReadWrite: or creates) the file; StoreError naming the path and what failed when it cannot,
    // or when it is not a database (an existing file that is not one is left untouched).
    explicit SqlitePrefs(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<PrefValue> get(const std::string& key) override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::pair<std::string, PrefValue>> all() override;
    bool hasTransactions() const override { return true; }
    void beginScope(int depth) override;
    void endScope(int depth, bool keep) override;

  private:
    [[noreturn]] void fail(const std::string& what) const;
    void exec(const std::string& sql);
    // Steps a statement that returns no rows, then resets it.
    void run(sqlite3_stmt* stmt, const char* what);
    void finalizeStatements();
    static PrefValue readRow(sqlite3_stmt* stmt, int typeColumn, int valueColumn);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};
