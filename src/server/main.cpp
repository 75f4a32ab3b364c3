// talvorin-server: the game's cloud backup and remote ad switches over HTTP.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <thread>

#include <CLI/CLI.hpp>

#include "platform/core/Log.h"
#include "server/BackupServer.h"

// Exit codes: 2 for a malformed --listen, 1 for a startup exception or a serve() that returns
// false, 0 for a normal end.
int main(int argc, char** argv) {
    CLI::App app{"Talvorin backup server: stores the players' cloud backups and answers the game's remote "
                 "configuration."};
    std::string listen = "127.0.0.1:8787";
    std::string db = "talvorin-backups.db";
    std::string configFile;
    int threads = 0;
    bool quiet = false;
    app.add_option("--listen", listen, "HOST:PORT to serve on; port 0 picks a free one (printed on stdout)")
        ->capture_default_str();
    app.add_option("--db", db, "SQLite file, or a postgresql://user@host/database URL")
        ->capture_default_str();
    app.add_option("--config", configFile, "JSON file with the remote ad switches and the request limits");
    app.add_option("--threads", threads, "request threads (default: one per core, at least 8)")
        ->check(CLI::Range(0, 1024));
    app.add_flag("--quiet", quiet, "no line per request (errors are still logged)");
    // The macro returns from main itself on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    const std::optional<ListenAddress> address = ListenAddress::parse(listen);
    if (!address) {
        std::cerr << "--listen: expected HOST:PORT, got \"" << listen << "\"\n";
        return 2;
    }
    Log::setVerbose(!quiet);

    // SIGINT and SIGTERM stop the server from a thread of its own, after the requests under way.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the store, the server or the stopper exists, because new threads inherit this
    // mask. A thread with the signals open would let their default action end the process before
    // sigwait sees them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A write to a connection the client has closed then fails with an error instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        BackupServer::Parts parts;
        if (!configFile.empty()) parts.config = ServerConfig::fromFile(configFile);
        const std::unique_ptr<BackupStore> store = BackupStore::open(db);
        // The server gets a plain pointer, so the store is declared first and destroyed after it.
        parts.store = store.get();
        parts.threads = threads;
        BackupServer server(std::move(parts));
        ListenAddress bound = *address;
        bound.port = server.bind(*address);
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.stop();
        });
        // Without a signal sigwait never returns, so joining this thread could hang the exit.
        stopper.detach();
        std::cout << "listening on " << bound.text() << std::endl;
        // A SQLite path is logged in full, a PostgreSQL URL only as its kind, which keeps its user
        // and host out of the log.
        Log::info(std::string("storage: ") +
                  (BackupStore::isPostgresUrl(db) ? "PostgreSQL" : "SQLite " + db));
        return server.serve() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "talvorin-server: " << e.what() << "\n";
        return 1;
    }
}
