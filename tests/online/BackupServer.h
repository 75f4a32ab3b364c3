/*
 * Runs an HTTP server on its own thread and answers register, backup, restore and config calls
 * from memory. Registering creates a token, a backup files its data under token and game id, and a
 * restore looks up the same key. Handlers run on the server's threads while the test turns the
 * knobs, so both sides take mutex_.
 */
#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <httplib.h>

// A backup server on a free loopback port that keeps to the game's protocol, with knobs for the answers
// a test needs: a refusal, a forgotten token, a restore that is held until the test lets it go.
class BackupServer {
  public:
    // The routes are set before listening starts. Binding happens on the calling thread, so port_
    // is known before url() can be asked for; listening blocks and therefore gets a thread of its
    // own. The bounded loop then waits until the server runs.
    BackupServer() {
        server_.Post("/v1/register", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++registers;
            const std::string token = tokenFor(req.get_param_value("device_id"));
            tokens_[token] = true;
            res.set_content("{\"token\":\"" + token + "\"}", "application/json");
        });
        server_.Post("/v1/backup", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++backups;
            if (!known(req, res)) return;
            // A fixed answer replaces the normal work: nothing is stored.
            if (backupAnswer) {
                res.set_content(*backupAnswer, "text/plain");
                return;
            }
            stored_[req.get_param_value("token") + "|" + req.get_param_value("game_id")] =
                req.get_param_value("data");
            res.set_content("{\"result\":\"success\"}", "application/json");
        });
        server_.Post("/v1/restore", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++restores;
            // The wait gives up mutex_ while it sleeps, so release() and the other handlers can go
            // on. The token is checked afterwards, so one forgotten during the hold is refused.
            released_.wait(lock, [this] { return !holdRestore; });
            if (!known(req, res)) return;
            if (restoreAnswer) {
                res.set_content(*restoreAnswer, "application/json");
                return;
            }
            auto it = stored_.find(req.get_param_value("token") + "|" + req.get_param_value("game_id"));
            if (it == stored_.end()) {
                res.status = 404;
                res.set_content("no backup", "text/plain");
                return;
            }
            res.set_content(it->second, "application/json");
        });
        server_.Get("/v1/config", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++configs;
            res.set_content(config, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 10'000'000 && !server_.is_running(); ++i)
            std::this_thread::yield();
    }
    ~BackupServer() {
        // A handler still held would keep its worker from finishing, and join() would wait for it
        // without end.
        release();
        server_.stop();
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The server forgets every token it handed out (a wiped server): the next call is refused with 401.
    void forgetTokens() {
        std::lock_guard lock(mutex_);
        tokens_.clear();
    }
    // An empty optional brings the normal answer back.
    void setBackupAnswer(std::optional<std::string> answer) {
        std::lock_guard lock(mutex_);
        backupAnswer = std::move(answer);
    }
    void setRestoreAnswer(std::optional<std::string> answer) {
        std::lock_guard lock(mutex_);
        restoreAnswer = std::move(answer);
    }
    void holdRestores() {
        std::lock_guard lock(mutex_);
        holdRestore = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            holdRestore = false;
        }
        released_.notify_all();
    }

    // Atomic, so a test can read them without the lock. Refused calls count too, as the handlers
    // count first.
    std::atomic<int> registers{0}, backups{0}, restores{0}, configs{0};
    std::string config =
        R"({"EnableInter":"true","EnableReward":"true","EnableBanner":"false","InterPeriod":"60000"})";

  private:
    // Call with mutex_ held. On false the 401 is already written and the handler just returns.
    bool known(const httplib::Request& req, httplib::Response& res) {
        if (tokens_.count(req.get_param_value("token"))) return true;
        res.status = 401;
        res.set_content("unknown token", "text/plain");
        return false;
    }
    std::string tokenFor(const std::string& deviceId) {
        // 64 hex digits, different for each registration.
        std::string token = std::to_string(++issued_) + "f" + deviceId;
        // Fills up or cuts to 64: the first registration of a 32-character id gives "1f", the id
        // and 30 times 'a'. The leading count makes a repeated registration of one device differ.
        token.resize(64, 'a');
        return token;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, bool> tokens_;
    std::map<std::string, std::string> stored_;
    std::optional<std::string> backupAnswer, restoreAnswer;
    bool holdRestore = false;
    int issued_ = 0;
};
