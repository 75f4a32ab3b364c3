#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/BackupStore.h"

struct pg_conn;

// PostgreSQL through libpq, for several stateless servers in front of one database. Each request takes a
// pooled connection; every write is its own committed statement (the database's default synchronous
// commit), and a connection that broke is dropped and replaced on the next request.
class PostgresBackupStore : public BackupStore {
  public:
    explicit PostgresBackupStore(std::string url);
    ~PostgresBackupStore() override;

    void addToken(const std::string& tokenHash, const std::string& deviceId) override;
    bool hasToken(const std::string& tokenHash) override;
    void saveBackup(const std::string& tokenHash, const std::string& gameId,
                    const std::string& data) override;
    std::optional<std::string> loadBackup(const std::string& tokenHash, const std::string& gameId) override;

  private:
    class Lease;
    struct Closer {
        void operator()(pg_conn* c) const;
    };
    using Connection = std::unique_ptr<pg_conn, Closer>;

    Connection connect();

    std::string url_;
    std::mutex poolMutex_;
    std::vector<Connection> idle_;
};
