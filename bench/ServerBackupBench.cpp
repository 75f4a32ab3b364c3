/*
 * Measures how many backup and restore requests per second the server answers over HTTP with
 * several clients at once. Setup builds one shared object with the store, the server, its port, a
 * token per client and the JSON to send. The client threads only read that object while each posts
 * over its own connection, and teardown takes it apart, so the pointer is valid only between the
 * two.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "model/progression/PlayerData.h"
#include "server/BackupServer.h"
#include "server/SqliteBackupStore.h"

namespace {

// The backup server in-process over a SQLite file in WAL mode, each backup committed with a full sync
// before it is acknowledged, and 8 clients on loopback keeping one connection each.
constexpr int clients = 8;

struct Served {
    std::filesystem::path dir;
    std::unique_ptr<SqliteBackupStore> store;
    std::unique_ptr<BackupServer> server;
    std::thread serving;
    int port = 0;
    std::vector<std::string> tokens;
    std::string record;
};
Served* served = nullptr;

void startServer(const benchmark::State&) {
    served = new Served;
    served->dir =
        std::filesystem::temp_directory_path() / ("talvorin-bench-server-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so the run starts from an
    // empty store.
    std::filesystem::remove_all(served->dir);
    std::filesystem::create_directories(served->dir);
    served->store = std::make_unique<SqliteBackupStore>(served->dir / "backups.db");
    BackupServer::Parts parts;
    // The server gets a plain pointer and the store stays owned by Served, so the store has to
    // outlive the server.
    parts.store = served->store.get();
    parts.config.requestsPerMinute = RateLimiter::maxPerMinute; // measured here: the server, not its limit
    served->server = std::make_unique<BackupServer>(std::move(parts));
    // Port 0 lets the system pick a free port; the clients connect to the number returned here.
    served->port = served->server->bind(ListenAddress{"127.0.0.1", 0});
    served->serving = std::thread([] { served->server->serve(); });
    // The registrations below go over the network, so they wait until the serving thread has the
    // server running.
    while (!served->server->running())
        std::this_thread::yield();
    httplib::Client setup("127.0.0.1", served->port);
    for (int i = 0; i < clients; ++i) {
        const auto res =
            setup.Post("/v1/register", httplib::Params{{"device_id", "bench-" + std::to_string(i)}});
        served->tokens.push_back(nlohmann::json::parse(res->body)["token"].get<std::string>());
    }
    PlayerData player;
    nlohmann::ordered_json record = RecordFields::toJson(player);
    record["name"] = "Bench";
    record["gold"] = 5000;
    served->record = record.dump();
}

void stopServer(const benchmark::State&) {
    served->server->stop();
    served->serving.join();
    // The server goes before the store it points to, and only after its thread has been joined.
    served->server.reset();
    served->store.reset();
    std::filesystem::remove_all(served->dir);
    delete served;
    served = nullptr;
}

void run(benchmark::State& state, const char* path, bool withData) {
    httplib::Client client("127.0.0.1", served->port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    // Thread indices 0 to 7 each pick their own token; the remainder keeps a larger index inside
    // the list.
    httplib::Params fields{{"token", served->tokens[static_cast<size_t>(state.thread_index()) % clients]},
                           {"game_id", "talvorin"}};
    if (withData) fields.emplace("data", served->record);
    // Restores need something to find.
    if (!withData)
        client.Post("/v1/backup", httplib::Params{{"token", fields.find("token")->second},
                                                  {"game_id", "talvorin"},
                                                  {"data", served->record}});
    int64_t failed = 0;
    for (auto _ : state) {
        const auto res = client.Post(path, fields);
        // A null result means no response arrived, so it is tested before the status is read.
        if (!res || res->status != 200) ++failed;
    }
    // Counters are summed over the threads: 8 threads of 1000 iterations in 2 seconds show 4000.
    // Failed requests are iterations too, so read this next to the failed counter.
    state.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_ServerBackup(benchmark::State& state) {
    run(state, "/v1/backup", true);
}
void BM_ServerRestore(benchmark::State& state) {
    run(state, "/v1/restore", false);
}

// Real time is used because the clients mostly wait for replies, which CPU time would leave out.
BENCHMARK(BM_ServerBackup)->Setup(startServer)->Teardown(stopServer)->Threads(clients)->UseRealTime();
BENCHMARK(BM_ServerRestore)->Setup(startServer)->Teardown(stopServer)->Threads(clients)->UseRealTime();

} // namespace
