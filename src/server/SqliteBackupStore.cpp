/*
 * Sends writes and reads on separate ways. Writes queue in waiting_, and one of the calling
 * threads commits the whole queue as a single transaction on writer_, so requests arriving
 * together share one disk sync; a caller returns or throws once its own write is marked done.
 * Reads lease a connection from a pool and, in WAL mode, go on while a commit runs. writeMutex_
 * guards the queue, the committing flag and the results; poolMutex_ guards the idle readers.
 */
#include "server/SqliteBackupStore.h"

#include <map>

#include <sqlite3.h>

namespace {
// Run at each start, so it must also suit a file that already has the tables. WITHOUT ROWID stores
// the rows in the primary key's own tree, so finding a key finds its row.
const char* const schema = "CREATE TABLE IF NOT EXISTS tokens ("
                           " token_hash TEXT PRIMARY KEY, device_id TEXT NOT NULL,"
                           " created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP) WITHOUT ROWID;"
                           "CREATE TABLE IF NOT EXISTS backups ("
                           " token_hash TEXT NOT NULL, game_id TEXT NOT NULL, data TEXT NOT NULL,"
                           " updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
                           " PRIMARY KEY (token_hash, game_id)) WITHOUT ROWID;";
} // namespace

// A handle with its cached statements, for one thread at a time: it is opened without SQLite's own
// locking.
struct SqliteBackupStore::Connection {
    sqlite3* db = nullptr;
    std::map<const char*, sqlite3_stmt*>
        statements; // keyed by the literal's address: each query is a constant

    ~Connection() {
        // Statements go before the handle they belong to. A handle that never opened is null,
        // which sqlite3_close_v2 accepts.
        for (auto& [sql, stmt] : statements)
            sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw StoreError(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
    }

    void exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
    }

    // The cached statement for sql with the texts bound in order, reset for a new run.
    sqlite3_stmt* prepare(const char* sql, std::initializer_list<const std::string*> texts) {
        // A new entry starts null and stays null if preparing fails, so the next call tries again.
        sqlite3_stmt*& stmt = statements[sql];
        if (stmt == nullptr &&
            sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            fail("prepare");
        // A statement that has been stepped must be reset before SQLite lets it be bound again.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        int i = 1;
        // SQLITE_TRANSIENT makes SQLite copy the text, so the strings need not outlive this call.
        for (const std::string* t : texts)
            if (sqlite3_bind_text(stmt, i++, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT) !=
                SQLITE_OK)
                fail("bind");
        return stmt;
    }

    void run(const char* sql, std::initializer_list<const std::string*> texts) {
        sqlite3_stmt* stmt = prepare(sql, texts);
        const int rc = sqlite3_step(stmt);
        // Reset before rc is judged, so a failed write does not leave the statement open.
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) fail("write");
    }
};

// Holds a reader for one call and returns it to the pool even when the read throws.
class SqliteBackupStore::Lease {
  public:
    explicit Lease(SqliteBackupStore& store) : store_(store) {
        {
            std::lock_guard lock(store_.poolMutex_);
            if (!store_.readers_.empty()) {
                connection_ = std::move(store_.readers_.back());
                store_.readers_.pop_back();
            }
        }
        if (!connection_) connection_ = store_.connect();
    }
    ~Lease() {
        std::lock_guard lock(store_.poolMutex_);
        store_.readers_.push_back(std::move(connection_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }

  private:
    SqliteBackupStore& store_;
    std::unique_ptr<Connection> connection_;
};

SqliteBackupStore::SqliteBackupStore(const std::filesystem::path& file) : file_(file) {
    writer_ = connect();
    // WAL mode is recorded in the file, so readers opened later use it as well.
    writer_->exec("PRAGMA journal_mode=WAL");
    writer_->exec(schema);
}

SqliteBackupStore::~SqliteBackupStore() = default;

std::unique_ptr<SqliteBackupStore::Connection> SqliteBackupStore::connect() {
    auto c = std::make_unique<Connection>();
    // A failed open usually still leaves a handle; it supplies the message and is closed with c.
    if (sqlite3_open_v2(file_.c_str(), &c->db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        c->fail("cannot open " + file_.string());
    sqlite3_extended_result_codes(c->db, 1);
    // An acknowledged backup must survive the machine losing power, not only the server dying.
    c->exec("PRAGMA synchronous=FULL");
    // Waits up to 5 seconds for another connection's lock before reporting busy.
    c->exec("PRAGMA busy_timeout=5000");
    return c;
}

void SqliteBackupStore::write(std::function<void(Connection&)> apply) {
    // Lives on this thread's stack while others hold its address; that works because write() does
    // not return before done is set.
    Write mine{std::move(apply), false, {}};
    std::unique_lock lock(writeMutex_);
    waiting_.push_back(&mine);
    while (!mine.done) {
        // If A is committing when B and C arrive, both wait. Once A finishes, whichever wakes
        // first commits both writes, and the other finds its own done.
        if (committing_) {
            committed_.wait(lock);
            continue;
        }
        // Nobody is committing: take everything waiting (this write among it) into one transaction.
        committing_ = true;
        std::vector<Write*> batch;
        batch.swap(waiting_);
        // Released during the commit so that new writes can queue for the next batch.
        lock.unlock();
        commitBatch(batch);
        lock.lock();
        committing_ = false;
        // Wakes all, since both finished writers and the next committer may be waiting.
        committed_.notify_all();
    }
    if (!mine.error.empty()) throw StoreError(mine.error);
}

void SqliteBackupStore::commitBatch(const std::vector<Write*>& batch) {
    // Each write has its own savepoint, so one refused write does not take the others down with it.
    std::vector<std::string> errors(batch.size());
    std::string failed;
    try {
        // Takes the write lock at the start, so waiting for another writer happens here and not
        // halfway through the batch.
        writer_->exec("BEGIN IMMEDIATE");
        try {
            for (size_t i = 0; i < batch.size(); ++i) {
                writer_->exec("SAVEPOINT one");
                try {
                    batch[i]->apply(*writer_);
                } catch (const StoreError& e) {
                    errors[i] = e.what();
                    // ROLLBACK TO undoes the write but keeps the savepoint, so the RELEASE below
                    // is needed in both cases.
                    writer_->exec("ROLLBACK TO one");
                }
                writer_->exec("RELEASE one");
            }
            writer_->exec("COMMIT");
        } catch (...) {
            // Called directly and its result ignored: SQLite may have rolled back already, and a
            // second error must not hide the first.
            sqlite3_exec(writer_->db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const std::exception& e) {
        // Kept as text and not passed on; an exception leaving here would skip the marking below,
        // and the other threads of the batch would wait forever.
        failed = e.what();
    }
    std::lock_guard lock(writeMutex_);
    for (size_t i = 0; i < batch.size(); ++i) {
        // A failed transaction fails every write in it, even those that had gone through on their
        // own.
        batch[i]->error = failed.empty() ? errors[i] : failed;
        // Once the lock is released the owner may return and its Write is gone, so batch entries
        // must not be touched after this.
        batch[i]->done = true;
    }
}

void SqliteBackupStore::addToken(const std::string& tokenHash, const std::string& deviceId) {
    // The lambda may run on another request's thread; its references hold because write() blocks
    // until it has run or failed.
    write([&](Connection& c) {
        c.run("INSERT INTO tokens (token_hash, device_id) VALUES (?1, ?2)", {&tokenHash, &deviceId});
    });
}

bool SqliteBackupStore::hasToken(const std::string& tokenHash) {
    Lease c(*this);
    sqlite3_stmt* stmt = c->prepare("SELECT 1 FROM tokens WHERE token_hash = ?1", {&tokenHash});
    const int rc = sqlite3_step(stmt);
    // A statement left open would keep its read snapshot while the connection sits in the pool.
    sqlite3_reset(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) c->fail("read");
    return rc == SQLITE_ROW;
}

void SqliteBackupStore::saveBackup(const std::string& tokenHash, const std::string& gameId,
                                   const std::string& data) {
    write([&](Connection& c) {
        // Keeps one row per token and game, so a later save replaces the earlier record.
        c.run("INSERT INTO backups (token_hash, game_id, data) VALUES (?1, ?2, ?3)"
              " ON CONFLICT (token_hash, game_id) DO UPDATE SET data = excluded.data,"
              " updated_at = CURRENT_TIMESTAMP",
              {&tokenHash, &gameId, &data});
    });
}

std::optional<std::string> SqliteBackupStore::loadBackup(const std::string& tokenHash,
                                                         const std::string& gameId) {
    Lease c(*this);
    sqlite3_stmt* stmt =
        c->prepare("SELECT data FROM backups WHERE token_hash = ?1 AND game_id = ?2", {&tokenHash, &gameId});
    const int rc = sqlite3_step(stmt);
    std::optional<std::string> data;
    if (rc == SQLITE_ROW) {
        // The column's memory belongs to the statement and ends with the reset, so the text is
        // copied out first.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        data.emplace(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) c->fail("read");
    return data;
}
