/*
 * Keeps the server address, game id and data folder as process-wide statics and fills them from a
 * small JSON file. configure() starts from the defaults, lets each valid file member replace its
 * default, and applies the caller's server last. The validity checks are purely textual: they look
 * up no host and open no connection. endpoint() joins the stored address with an API path at the
 * moment of the call, so a later change of server shows in the next URL built.
 */
#include "model/online/OnlineSettings.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

std::string OnlineSettings::server_ = OnlineSettings::defaultServer;
std::string OnlineSettings::gameId_ = OnlineSettings::defaultGameId;
std::filesystem::path OnlineSettings::dataDir_;

namespace {

bool hostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

// The whole text must be a number in range: "8787" passes, "80x" stops the parser before the end,
// and "0" and "70000" fall outside 1 to 65535.
bool validPort(const std::string& text) {
    int port = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && port >= 1 &&
           port <= 65535;
}

// Takes what stands between the scheme and the first slash. A colon starts the port, except inside
// brackets, where it belongs to an IPv6 address; that is why the bracketed form is handled first
// and returns on its own.
bool validHostAndPort(const std::string& authority) {
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    std::string host = authority;
    std::string port;
    if (authority.front() == '[') {
        const size_t close = authority.find(']');
        // In "[::]" the closing bracket is at index 3, the smallest accepted.
        if (close == std::string::npos || close < 3) return false;
        for (size_t i = 1; i < close; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(authority[i])) && authority[i] != ':' &&
                authority[i] != '.')
                return false;
        const std::string rest = authority.substr(close + 1);
        if (rest.empty()) return true;
        return rest.front() == ':' && validPort(rest.substr(1));
    }
    if (const size_t colon = authority.find(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!validPort(port)) return false;
    }
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!hostChar(c)) return false;
    return true;
}

} // namespace

bool OnlineSettings::isValidServerUrl(const std::string& url) {
    std::string rest;
    if (url.rfind("http://", 0) == 0)
        rest = url.substr(7);
    else if (url.rfind("https://", 0) == 0)
        rest = url.substr(8);
    else
        return false;
    const size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    if (!validHostAndPort(authority)) return false;
    const std::string path = slash == std::string::npos ? std::string() : rest.substr(slash);
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '?' || c == '#' || c == '\\') return false;
    }
    return true;
}

bool OnlineSettings::isValidGameId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

std::string OnlineSettings::endpoint(const std::string& path) {
    std::string base = server_;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + path;
}

void OnlineSettings::configure(const std::filesystem::path& dataDir,
                               const std::optional<std::string>& server) {
    resetStatics();
    dataDir_ = dataDir;
    const std::filesystem::path file = fileIn(dataDir);
    const std::string name = file.string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status)) {
        nlohmann::json j;
        // On failure file_size returns the largest value and sets ec, so an unreadable size is
        // refused too. j then stays null, and find on a null JSON value returns end(), so both
        // member lookups below are skipped.
        if (!std::filesystem::is_regular_file(status) ||
            std::filesystem::file_size(file, ec) > maxFileBytes || ec) {
            Log::error(name + ": is not a small regular file; using the default online settings");
        } else {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // With exceptions turned off, malformed text gives a discarded value, which is not an
            // object and takes the same path as a top-level array.
            j = nlohmann::json::parse(text.str(), nullptr, false);
            if (!j.is_object()) {
                Log::error(name + ": is not a JSON object; using the default online settings");
                j = nlohmann::json::object();
            }
        }
        if (auto it = j.find("server"); it != j.end()) {
            if (it->is_string() && isValidServerUrl(it->get<std::string>()))
                server_ = it->get<std::string>();
            else
                Log::warning(name + ": server is not an http or https address; using " + server_);
        }
        if (auto it = j.find("gameId"); it != j.end()) {
            if (it->is_string() && isValidGameId(it->get<std::string>()))
                gameId_ = it->get<std::string>();
            else
                Log::warning(name + ": gameId is not 1 to 64 letters, digits, '.', '_' or '-'; using " +
                             gameId_);
        }
    }
    if (server) server_ = *server;
}

void OnlineSettings::resetStatics() {
    server_ = defaultServer;
    gameId_ = defaultGameId;
    dataDir_.clear();
}
