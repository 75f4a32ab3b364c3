#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// What the operator sets in the --config file: the remote ad switches the game fetches, and the limits.
// Every member is optional; an unknown member or a wrong type is an error naming the member.
//   {"EnableInter": true, "EnableReward": true, "EnableBanner": false, "InterPeriod": 60000,
//    "requestsPerMinute": 30, "registrationsPerMinute": 10}
struct ServerConfig {
    // The game's own defaults, so a server without a file changes nothing in the game.
    bool enableInter = true;
    bool enableReward = true;
    bool enableBanner = false;
    int64_t interPeriod = 0; // milliseconds between two interstitials
    // Per token for backup and restore; per address for registration.
    int64_t requestsPerMinute = 30;
    int64_t registrationsPerMinute = 10;

    // Throws std::runtime_error naming the file and member.
    static ServerConfig fromText(const std::string& text, const std::string& where = "config");
    static ServerConfig fromFile(const std::filesystem::path& file);

    // The GET /v1/config answer: every value as a JSON string, as the game reads them.
    std::string remoteAnswer() const;
};
