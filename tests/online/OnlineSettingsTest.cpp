#include <gtest/gtest.h>

#include <fstream>

#include "model/online/OnlineSettings.h"
#include "online/OnlineFixture.h"

namespace {

TEST(OnlineSettingsTest, OnlyWebAddressesOfAHostAreServers) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://127.0.0.1:8787", true},
        {"https://backup.example.org/game/", true},
        {"http://[::1]:8787", true},
        {"HTTP://127.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"http://", false},
        {"http://user:secret@host", false},
        {"http://host:0", false},
        {"http://host:65536", false},
        {"http://host:80x", false},
        {"http://ho st", false},
        {"http://host/a b", false},
        {"http://host/?q=1", false},
        {"http://-host", false},
        {"127.0.0.1:8787", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnlineSettings::isValidServerUrl(c.url), c.ok) << c.url;
}

TEST(OnlineSettingsTest, TheFileSetsWhatItHoldsWellAndTheCommandLineWins) {
    OnlineSetup online;
    const struct {
        const char* what;
        const char* file; // null: no file
        std::optional<std::string> commandLine;
        std::string server, gameId;
    } cases[] = {
        {"no file", nullptr, std::nullopt, OnlineSettings::defaultServer, OnlineSettings::defaultGameId},
        {"both set", R"({"server":"https://b.example.org","gameId":"talvorin-eu"})", std::nullopt,
         "https://b.example.org", "talvorin-eu"},
        {"the command line wins", R"({"server":"https://b.example.org"})", "http://10.0.0.2:9000",
         "http://10.0.0.2:9000", OnlineSettings::defaultGameId},
        {"bad members keep the defaults", R"({"server":"ftp://x","gameId":"../../etc"})", std::nullopt,
         OnlineSettings::defaultServer, OnlineSettings::defaultGameId},
        {"not JSON", "server=https://b.example.org", std::nullopt, OnlineSettings::defaultServer,
         OnlineSettings::defaultGameId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(OnlineSettings::fileIn(online.dataDir));
        if (c.file) std::ofstream(OnlineSettings::fileIn(online.dataDir)) << c.file;
        OnlineSettings::configure(online.dataDir, c.commandLine);
        EXPECT_EQ(OnlineSettings::server(), c.server);
        EXPECT_EQ(OnlineSettings::gameId(), c.gameId);
        EXPECT_EQ(OnlineSettings::dataDir(), online.dataDir);
    }
}

} // namespace
