#include "ServerHarness.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "model/progression/PlayerData.h"
#include "server/SqliteBackupStore.h"

TempDir::TempDir(const std::string& name) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("talvorin-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string playerRecord(int gold) {
    PlayerData player;
    nlohmann::ordered_json j = RecordFields::toJson(player);
    j["name"] = "Kael";
    j["gold"] = gold;
    return j.dump();
}

int goldOf(const std::string& record) {
    const auto j = nlohmann::json::parse(record, nullptr, false);
    if (!j.is_object() || !j.contains("gold") || !j["gold"].is_number_integer()) return -1;
    return j["gold"].get<int>();
}

BackupClient::BackupClient(const std::string& host, int port) : http_(host, port) {
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
}

std::string BackupClient::registerDevice(const std::string& deviceId) {
    const auto res = post("/v1/register", {{"device_id", deviceId}});
    if (!res || res->status != 200) return {};
    const auto j = nlohmann::json::parse(res->body, nullptr, false);
    return j.is_object() && j.contains("token") ? j["token"].get<std::string>() : std::string();
}

httplib::Result BackupClient::post(const std::string& path, const httplib::Params& fields) {
    return http_.Post(path, fields);
}

httplib::Result BackupClient::backup(const std::string& token, const std::string& gameId,
                                     const std::string& data) {
    return post("/v1/backup", {{"token", token}, {"game_id", gameId}, {"data", data}});
}

httplib::Result BackupClient::restore(const std::string& token, const std::string& gameId) {
    return post("/v1/restore", {{"token", token}, {"game_id", gameId}});
}

ServerHarness::ServerHarness(ServerConfig config, BackupStore* store) : dir_("server") {
    if (store == nullptr) {
        ownStore_ = std::make_unique<SqliteBackupStore>(dir_.path() / "backups.db");
        store = ownStore_.get();
    }
    store_ = store;
    BackupServer::Parts parts;
    parts.store = store_;
    parts.config = config;
    parts.clock = [now = nowMsShared_] { return now->load(); };
    parts.threads = 4;
    server_ = std::make_unique<BackupServer>(std::move(parts));
    port_ = server_->bind(ListenAddress{"127.0.0.1", 0});
    serving_ = std::thread([this] { server_->serve(); });
    // stop() only reaches a server whose loop has begun.
    while (!server_->running())
        std::this_thread::yield();
}

ServerHarness::~ServerHarness() {
    server_->stop();
    serving_.join();
}
