#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// The storage failed (disk, connection); the request gets a server error and nothing is acknowledged.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where the server keeps the registered tokens (as hashes) and the last backup per token and game id.
// Thread-safe: the server calls it from all its request threads.
class BackupStore {
  public:
    virtual ~BackupStore() = default;

    virtual void addToken(const std::string& tokenHash, const std::string& deviceId) = 0;
    virtual bool hasToken(const std::string& tokenHash) = 0;
    // Returns only once the record is committed durably: a crash right after loses nothing acknowledged.
    virtual void saveBackup(const std::string& tokenHash, const std::string& gameId,
                            const std::string& data) = 0;
    virtual std::optional<std::string> loadBackup(const std::string& tokenHash,
                                                  const std::string& gameId) = 0;

    // A SQLite file path, or a "postgresql://" / "postgres://" connection URL. Throws StoreError.
    static std::unique_ptr<BackupStore> open(const std::string& where);
    static bool isPostgresUrl(const std::string& where);
};
