/*
 * Reads the operator's JSON into a ServerConfig and writes the part the game fetches. fromFile
 * loads the text and passes it to fromText, which starts from the defaults and overwrites a member
 * for each key present. The read helpers take a value or its text form and report through fail,
 * which puts the place before the message. The request limits are left out of remoteAnswer.
 */
#include "server/ServerConfig.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "server/RateLimiter.h"

namespace {
using Json = nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// true/false, or the texts "true"/"false" in any case, as the remote switches are written elsewhere.
bool readSwitch(const Json& j, const std::string& where) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_string()) {
        std::string t = j.get<std::string>();
        for (char& c : t)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (t == "true") return true;
        if (t == "false") return false;
    }
    // Numbers end here too: 0 and 1 are not taken as switches.
    fail(where, "expected true or false");
}

int64_t readWhole(const Json& j, const std::string& where, int64_t low, int64_t high) {
    int64_t v = 0;
    if (j.is_number_integer()) {
        // Tested before the conversion: 9223372036854775808 does not fit int64_t and would turn
        // negative in get<int64_t>().
        if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(high))
            fail(where, "out of range " + std::to_string(low) + ".." + std::to_string(high));
        v = j.get<int64_t>();
    } else if (j.is_string()) {
        const std::string t = j.get<std::string>();
        size_t used = 0;
        try {
            // stoll stops at the first character it cannot use, so the count is compared with the
            // length: "60s" uses 2 of 3 and is refused. Empty or overflowing text throws and ends
            // as 0 used.
            v = std::stoll(t, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != t.size()) fail(where, "expected a whole number");
    } else {
        fail(where, "expected a whole number");
    }
    if (v < low || v > high) fail(where, "out of range " + std::to_string(low) + ".." + std::to_string(high));
    return v;
}
} // namespace

ServerConfig ServerConfig::fromText(const std::string& text, const std::string& where) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::parse_error& e) {
        fail(where, std::string("not JSON: ") + e.what());
    }
    if (!j.is_object()) fail(where, "expected a JSON object");
    ServerConfig c;
    for (const auto& [key, value] : j.items()) {
        // Gives messages such as "config: InterPeriod: expected a whole number". The lower limit
        // of 1 for the two rates matches what the RateLimiter constructor accepts.
        const std::string at = where + ": " + key;
        if (key == "EnableInter")
            c.enableInter = readSwitch(value, at);
        else if (key == "EnableReward")
            c.enableReward = readSwitch(value, at);
        else if (key == "EnableBanner")
            c.enableBanner = readSwitch(value, at);
        else if (key == "InterPeriod")
            c.interPeriod = readWhole(value, at, 0, INT64_MAX);
        else if (key == "requestsPerMinute")
            c.requestsPerMinute = readWhole(value, at, 1, RateLimiter::maxPerMinute);
        else if (key == "registrationsPerMinute")
            c.registrationsPerMinute = readWhole(value, at, 1, RateLimiter::maxPerMinute);
        else
            fail(where, "unknown member \"" + key + "\"");
    }
    return c;
}

ServerConfig ServerConfig::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file gives an empty text, which fromText refuses as not JSON.
    text << in.rdbuf();
    return fromText(text.str(), file.string());
}

std::string ServerConfig::remoteAnswer() const {
    // The ordered type keeps the members in the order written here; a period of 60000 goes out as
    // "60000".
    nlohmann::ordered_json j;
    j["EnableInter"] = enableInter ? "true" : "false";
    j["EnableReward"] = enableReward ? "true" : "false";
    j["EnableBanner"] = enableBanner ? "true" : "false";
    j["InterPeriod"] = std::to_string(interPeriod);
    return j.dump();
}
