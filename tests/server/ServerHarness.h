#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "server/BackupServer.h"

// A fresh temporary folder, removed with the object.
class TempDir {
  public:
    explicit TempDir(const std::string& name);
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A player record text as the game writes it, with the given gold.
std::string playerRecord(int gold);
// The gold of a stored record text; -1 when it has none.
int goldOf(const std::string& record);

// Form calls against a running server.
class BackupClient {
  public:
    BackupClient(const std::string& host, int port);
    // The token, or empty when registering failed.
    std::string registerDevice(const std::string& deviceId = "device-1");
    httplib::Result post(const std::string& path, const httplib::Params& fields);
    httplib::Result backup(const std::string& token, const std::string& gameId, const std::string& data);
    httplib::Result restore(const std::string& token, const std::string& gameId);
    httplib::Client& http() { return http_; }

  private:
    httplib::Client http_;
};

// The server in-process on a free loopback port, over a SQLite file (or the given store), with a clock the
// test moves by hand.
class ServerHarness {
  public:
    explicit ServerHarness(ServerConfig config = {}, BackupStore* store = nullptr);
    ~ServerHarness();

    int port() const { return port_; }
    BackupStore& store() { return *store_; }
    BackupClient client() { return BackupClient("127.0.0.1", port_); }
    void advanceMs(int64_t ms) { nowMs_ += ms; }

  private:
    TempDir dir_;
    std::unique_ptr<BackupStore> ownStore_;
    BackupStore* store_;
    std::shared_ptr<std::atomic<int64_t>> nowMsShared_ = std::make_shared<std::atomic<int64_t>>(1'000'000);
    std::atomic<int64_t>& nowMs_ = *nowMsShared_;
    std::unique_ptr<BackupServer> server_;
    int port_ = 0;
    std::thread serving_;
};
