#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "model/online/CloudAccount.h"
#include "model/online/OnlineSettings.h"
#include "online/BackupServer.h"
#include "platform/core/Engine.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"

// The game's online calls go to a backup server of the test through the real transport; the account
// lives in a data folder of the test's own.
class OnlineSetup {
  public:
    OnlineSetup() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("talvorin-online-" + std::to_string(::getpid()) + "-" + std::to_string(++runs()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        OnlineSettings::resetStatics();
        OnlineSettings::setServer(server.url());
        OnlineSettings::setDataDir(dataDir);
        CloudAccount::resetStatics();
        Http::install(std::make_unique<CurlHttpClient>());
    }
    ~OnlineSetup() {
        server.release();
        Http::install(nullptr);
        OnlineSettings::resetStatics();
        CloudAccount::resetStatics();
        std::filesystem::remove_all(dataDir);
    }

    // Steps frames without moving game time (so no time-out fires) until done holds, within a generous
    // bound; the answers arrive from the transport's workers in between.
    static bool pollUntil(Engine& engine, const std::function<bool()>& done) {
        for (int i = 0; i < 2'000'000 && !done(); ++i) {
            engine.step(0.0f);
            std::this_thread::yield();
        }
        return done();
    }
    static bool settled() { return Http::client().pending() == 0; }

    BackupServer server;
    std::filesystem::path dataDir;

  private:
    static int& runs() {
        static int n = 0;
        return n;
    }
};
