#pragma once
#include <memory>
#include <string>

#include "server/BackupStore.h"
#include "server/ListenAddress.h"
#include "server/RateLimiter.h"
#include "server/ServerConfig.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// The cloud backup service over HTTP (form fields, url-encoded or multipart):
//   POST /v1/register device_id             -> 200 {"token":"<64 hex>"}
//   POST /v1/backup   token, game_id, data  -> 200 {"result":"success"} once committed
//   POST /v1/restore  token, game_id        -> 200 the last stored record text; 404 when there is none
//   GET  /v1/config                         -> 200 the remote ad switches (ServerConfig::remoteAnswer)
// Refusals carry {"error":"..."} and never the word the game takes for a saved backup: 400 bad field or
// record, 401 unknown token, 413 body over 64 KiB, 429 too many requests, 500 storage failure.
class BackupServer {
  public:
    static constexpr size_t maxBodyBytes = 64 * 1024;
    static constexpr size_t maxDeviceIdBytes = 128;
    static constexpr size_t maxGameIdBytes = 64;

    struct Parts {
        BackupStore* store = nullptr; // outlives the server
        ServerConfig config;
        RateLimiter::Clock clock = RateLimiter::steadyClock();
        int threads = 0; // request threads; 0 picks one per core, at least 8
    };
    explicit BackupServer(Parts parts);
    ~BackupServer();
    BackupServer(const BackupServer&) = delete;
    BackupServer& operator=(const BackupServer&) = delete;

    // Binds the address; the port it got (the free one chosen for port 0). Throws std::runtime_error.
    int bind(const ListenAddress& address);
    // Serves until stop(); false when serving failed.
    bool serve();
    // From any thread; serve() returns once the requests under way are answered.
    void stop();
    bool running() const;

  private:
    struct Reply;
    void route();
    Reply registerDevice(const httplib::Request& req);
    Reply backup(const httplib::Request& req);
    Reply restore(const httplib::Request& req);
    // The token's hash when the request carries a registered token that is within its rate.
    struct Caller;
    Caller authorise(const httplib::Request& req);

    Parts parts_;
    std::unique_ptr<httplib::Server> http_;
    RateLimiter perToken_;
    RateLimiter perAddress_;
};
