#pragma once
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/BackupStore.h"

struct sqlite3;

// One SQLite file in WAL mode. Reads run in parallel on pooled connections. Writes go through one
// connection with synchronous=FULL; writers that arrive while a commit is under way are committed
// together in the next transaction (one sync for all of them), and each returns once its own commit is done.
class SqliteBackupStore : public BackupStore {
  public:
    explicit SqliteBackupStore(const std::filesystem::path& file);
    ~SqliteBackupStore() override;

    void addToken(const std::string& tokenHash, const std::string& deviceId) override;
    bool hasToken(const std::string& tokenHash) override;
    void saveBackup(const std::string& tokenHash, const std::string& gameId,
                    const std::string& data) override;
    std::optional<std::string> loadBackup(const std::string& tokenHash, const std::string& gameId) override;

  private:
    struct Connection;
    struct Write {
        std::function<void(Connection&)> apply;
        bool done = false;
        std::string error; // empty when committed
    };
    // A pooled reader, handed back when the lease ends.
    class Lease;

    std::unique_ptr<Connection> connect();
    void write(std::function<void(Connection&)> apply);
    void commitBatch(const std::vector<Write*>& batch);

    std::filesystem::path file_;
    std::unique_ptr<Connection> writer_;
    std::mutex writeMutex_;
    std::condition_variable committed_;
    std::vector<Write*> waiting_;
    bool committing_ = false;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> readers_;
};
