/*
 * Runs each store call as one parameterised statement on a pooled libpq connection. A Lease takes
 * an idle connection or opens a new one, and its destructor puts it back unless it broke, so the
 * pool grows with the number of requests running at once. The pool mutex guards the idle list
 * only; connecting and querying happen outside it, so requests do not wait for each other's
 * database work. Unexpected results become a StoreError.
 */
#include "server/PostgresBackupStore.h"

#include <memory>
#include <vector>

#include <libpq-fe.h>

namespace {
// Taken while creating the tables, so servers starting together do not race on them.
const char* const schema = "SET client_min_messages TO warning;"
                           "SELECT pg_advisory_xact_lock(727001);"
                           "CREATE TABLE IF NOT EXISTS tokens ("
                           " token_hash TEXT PRIMARY KEY, device_id TEXT NOT NULL,"
                           " created_at TIMESTAMPTZ NOT NULL DEFAULT now());"
                           "CREATE TABLE IF NOT EXISTS backups ("
                           " token_hash TEXT NOT NULL, game_id TEXT NOT NULL, data TEXT NOT NULL,"
                           " updated_at TIMESTAMPTZ NOT NULL DEFAULT now(),"
                           " PRIMARY KEY (token_hash, game_id));";

// libpq ends its messages with a newline, which would split a log line. A null connection means
// libpq could not even allocate one.
std::string messageOf(PGconn* c) {
    std::string m = c != nullptr ? PQerrorMessage(c) : "out of memory";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' '))
        m.pop_back();
    return m;
}

// Frees the result on every way out, including the throw in Lease::run.
struct ResultClear {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultClear>;
} // namespace

void PostgresBackupStore::Closer::operator()(pg_conn* c) const {
    PQfinish(c);
}

class PostgresBackupStore::Lease {
  public:
    explicit Lease(PostgresBackupStore& store) : store_(store) {
        {
            std::lock_guard lock(store_.poolMutex_);
            if (!store_.idle_.empty()) {
                c_ = std::move(store_.idle_.back());
                store_.idle_.pop_back();
            }
        }
        // Outside the lock, since connecting can take long. If it throws, the Lease was never
        // built and nothing goes back to the pool.
        if (!c_) c_ = store_.connect();
    }
    ~Lease() {
        // Returning here destroys c_, which closes the connection.
        if (PQstatus(c_.get()) != CONNECTION_OK) return; // broken: the next request opens a fresh one
        std::lock_guard lock(store_.poolMutex_);
        store_.idle_.push_back(std::move(c_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // Runs sql with the texts as parameters ($1, $2, ...); never builds SQL from them.
    Result run(const char* sql, std::initializer_list<const std::string*> texts, ExecStatusType wanted) {
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (const std::string* t : texts) {
            // Borrowed pointers: the caller's strings must live until PQexecParams returns.
            values.push_back(t->c_str());
            lengths.push_back(static_cast<int>(t->size()));
        }
        // The null types let the server infer them from the statement; the last 0 asks for results
        // as text.
        Result res(PQexecParams(c_.get(), sql, static_cast<int>(values.size()), nullptr, values.data(),
                                lengths.data(), nullptr, 0));
        // A refused statement, such as a duplicate key, leaves the connection usable, so it still
        // returns to the pool while the error goes up.
        if (PQresultStatus(res.get()) != wanted) throw StoreError("PostgreSQL: " + messageOf(c_.get()));
        return res;
    }

  private:
    PostgresBackupStore& store_;
    Connection c_;
};

PostgresBackupStore::PostgresBackupStore(std::string url) : url_(std::move(url)) {
    Connection c = connect();
    // A simple (multi-statement) query runs as one transaction, which holds the lock to its end.
    Result res(PQexec(c.get(), schema));
    // PQexec hands back the result of the last command, or the error that stopped the script.
    if (PQresultStatus(res.get()) != PGRES_COMMAND_OK && PQresultStatus(res.get()) != PGRES_TUPLES_OK)
        throw StoreError("PostgreSQL: " + messageOf(c.get()));
    idle_.push_back(std::move(c));
}

PostgresBackupStore::~PostgresBackupStore() = default;

PostgresBackupStore::Connection PostgresBackupStore::connect() {
    // Even a failed attempt returns an object that must be freed; the unique_ptr does so when the
    // throw below leaves.
    Connection c(PQconnectdb(url_.c_str()));
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw StoreError("cannot connect to PostgreSQL: " +
                         messageOf(c.get())); // the message holds no password
    return c;
}

void PostgresBackupStore::addToken(const std::string& tokenHash, const std::string& deviceId) {
    // The temporary Lease lives to the end of this statement, then gives the connection back. A
    // hash already present breaks the primary key and throws instead of replacing the row.
    Lease(*this).run("INSERT INTO tokens (token_hash, device_id) VALUES ($1, $2)", {&tokenHash, &deviceId},
                     PGRES_COMMAND_OK);
}

bool PostgresBackupStore::hasToken(const std::string& tokenHash) {
    Lease lease(*this);
    Result res = lease.run("SELECT 1 FROM tokens WHERE token_hash = $1", {&tokenHash}, PGRES_TUPLES_OK);
    return PQntuples(res.get()) > 0;
}

void PostgresBackupStore::saveBackup(const std::string& tokenHash, const std::string& gameId,
                                     const std::string& data) {
    // One row per token and game: a second save overwrites the first, and "excluded" is the row
    // that was offered for insertion.
    Lease(*this).run(
        "INSERT INTO backups (token_hash, game_id, data) VALUES ($1, $2, $3)"
        " ON CONFLICT (token_hash, game_id) DO UPDATE SET data = excluded.data, updated_at = now()",
        {&tokenHash, &gameId, &data}, PGRES_COMMAND_OK);
}

std::optional<std::string> PostgresBackupStore::loadBackup(const std::string& tokenHash,
                                                           const std::string& gameId) {
    Lease lease(*this);
    Result res = lease.run("SELECT data FROM backups WHERE token_hash = $1 AND game_id = $2",
                           {&tokenHash, &gameId}, PGRES_TUPLES_OK);
    if (PQntuples(res.get()) == 0) return std::nullopt;
    // The value points into res, so it is copied before res is cleared.
    return std::string(PQgetvalue(res.get(), 0, 0), static_cast<size_t>(PQgetlength(res.get(), 0, 0)));
}
