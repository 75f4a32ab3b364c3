#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Where the online services live: the backup server's address and the game's identifier there, read from
// online.json in the data folder and overridden by --server. A broken file or member is reported by name
// and the defaults used. The data folder also holds the backup account (see CloudAccount).
class OnlineSettings {
  public:
    static constexpr const char* defaultServer = "http://127.0.0.1:8787";
    static constexpr const char* defaultGameId = "talvorin";
    static constexpr std::uintmax_t maxFileBytes = 64 * 1024;

    static std::filesystem::path fileIn(const std::filesystem::path& dataDir) {
        return dataDir / "online.json";
    }

    // Reads online.json from the data folder; a server given here (the command line) wins over the file.
    static void configure(const std::filesystem::path& dataDir,
                          const std::optional<std::string>& server = {});
    static void setServer(std::string server) { server_ = std::move(server); }
    static void setGameId(std::string gameId) { gameId_ = std::move(gameId); }
    static void setDataDir(std::filesystem::path dataDir) { dataDir_ = std::move(dataDir); }

    static const std::string& server() { return server_; }
    static const std::string& gameId() { return gameId_; }
    // Empty when the game runs without a data folder (tests): the account then lives in memory only.
    static const std::filesystem::path& dataDir() { return dataDir_; }
    // The server address with a path of the API ("/v1/backup").
    static std::string endpoint(const std::string& path);

    // An http or https address of a host (name, IPv4 or [IPv6]) with an optional port and path, no
    // credentials, query or fragment.
    static bool isValidServerUrl(const std::string& url);
    // A short game identifier: letters, digits, '.', '_' and '-', 1 to 64 of them.
    static bool isValidGameId(const std::string& id);

    static void resetStatics();

  private:
    static std::string server_;
    static std::string gameId_;
    static std::filesystem::path dataDir_;
};
