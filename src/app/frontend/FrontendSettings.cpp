/*
 * Reads the settings from a JSON file and writes them back through a temporary file. load begins
 * with the defaults and replaces them member by member, so each early return still gives a
 * complete set. Trouble with the file as a whole costs all its settings, a bad member only itself.
 * A file that is too large or does not parse to an object is moved aside, while one that cannot be
 * opened stays where it is.
 */
#include "app/frontend/FrontendSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/KeptCopy.h"

namespace {

using Json = nlohmann::ordered_json;

// Leaves out untouched unless the value fits, so the caller's default stands. The range is checked
// as long long before narrowing to int, or a huge number could wrap into range. 1280 is taken;
// 1280.0 and "1280" are refused, as JSON stores them as a float and a string.
void readInt(const Json& j, const char* member, int lo, int hi, int& out, const std::string& file) {
    auto it = j.find(member);
    if (it == j.end()) return;
    if (!it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi) {
        Log::warning(file + ": " + member + " is not a whole number in " + std::to_string(lo) + ".." +
                     std::to_string(hi) + "; using " + std::to_string(out));
        return;
    }
    out = it->get<int>();
}

// The file is kept for a look later, beside any kept before; the game goes on with defaults.
void setAside(const std::filesystem::path& file, const std::string& why) {
    // A move that fails is only added to the log line; the start goes on with the defaults either
    // way.
    std::error_code ec;
    const std::filesystem::path aside = KeptCopy::moveAside(file, ec);
    Log::error(file.string() + ": " + why + "; kept as " + aside.string() +
               (ec ? " (could not move: " + ec.message() + ")" : "") + ", using the default settings");
}

// In the file's order; a later binding may not take a key an earlier one named.
std::map<std::string, std::string> readKeys(const Json& j, const std::string& file) {
    KeyBindings keys;
    // Holds only keys the file itself has named. A key that is merely another action's default is
    // not taken yet, so the file may give it away.
    std::map<std::string, std::string> named; // key -> the action the file gave it
    for (const auto& [action, value] : j.items()) {
        const std::string where = file + ": keys." + action;
        if (keys.keyOf(action).empty()) {
            Log::warning(where + " is not an action; ignored");
            continue;
        }
        const std::string key = value.is_string() ? value.get<std::string>() : std::string();
        if (!value.is_string() || !KeyBindings::isKeyName(key)) {
            Log::warning(where + " is not a key name; using " + keys.keyOf(action));
            continue;
        }
        if (auto it = named.find(key); it != named.end() && it->second != action) {
            Log::warning(where + ": " + key + " is already bound to " + it->second + "; using " +
                         keys.keyOf(action));
            continue;
        }
        named[key] = action;
        keys.bind(action, key);
    }
    return keys.all();
}

} // namespace

FrontendSettings FrontendSettings::load(const std::filesystem::path& file) {
    FrontendSettings s;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return s;
    // Only a small plain file: a pipe would hang the start, a device could fill the memory.
    if (!std::filesystem::is_regular_file(status)) {
        Log::error(file.string() + ": is not a regular file; using the default settings");
        return s;
    }
    if (std::filesystem::file_size(file, ec) > maxFileBytes || ec) {
        setAside(file, "is larger than " + std::to_string(maxFileBytes) + " bytes");
        return s;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::error(file.string() + ": cannot be read; using the default settings");
        return s;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Closed before parsing, because setAside may have to move the file and Windows does not
    // rename one that is open this way.
    in.close();
    Json j;
    try {
        j = Json::parse(text.str());
    } catch (const Json::exception& e) {
        // Not only syntax: a number like 1e400 that no double holds is refused here too.
        setAside(file, std::string("is not valid JSON (") + e.what() + ")");
        return s;
    }
    if (!j.is_object()) {
        setAside(file, "is not a JSON object");
        return s;
    }
    const std::string name = file.string();
    readInt(j, "windowWidth", minWidth, maxSide, s.windowWidth, name);
    readInt(j, "windowHeight", minHeight, maxSide, s.windowHeight, name);
    if (auto it = j.find("fullscreen"); it != j.end()) {
        if (it->is_boolean())
            s.fullscreen = it->get<bool>();
        else
            Log::warning(name + ": fullscreen is not true or false; using false");
    }
    if (auto it = j.find("masterVolume"); it != j.end()) {
        // is_number comes first, since get throws on other types. Both ends count: 0 and 1 are
        // accepted, 1.01 is not.
        const bool fits = it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0.0 &&
                          it->get<double>() <= 1.0;
        if (fits)
            s.masterVolume = it->get<float>();
        else
            Log::warning(name + ": masterVolume is not a number in 0..1; using 1");
    }
    if (auto it = j.find("keys"); it != j.end()) {
        if (it->is_object())
            s.keys = readKeys(*it, name);
        else
            Log::warning(name + ": keys is not an object of action and key; using the default keys");
    }
    return s;
}

bool FrontendSettings::save(const std::filesystem::path& file) const {
    Json j;
    j["windowWidth"] = windowWidth;
    j["windowHeight"] = windowHeight;
    j["fullscreen"] = fullscreen;
    j["masterVolume"] = masterVolume;
    j["keys"] = Json::object();
    // Written in the order of actions(), not the map's alphabetical one. An action absent from the
    // map is left out, and load then gives it its default.
    for (const KeyBindings::Action& action : KeyBindings::actions())
        if (auto it = keys.find(action.name); it != keys.end()) j["keys"][action.name] = it->second;
    // In the same folder as the real file, so the rename stays within one file system.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(2) << '\n';
        // Flushed before the test, so that a full disk shows up here and not in the destructor,
        // where it would go unnoticed. A file that could not be opened fails the same test. The
        // old settings are still untouched at this point.
        out.flush();
        if (!out) {
            Log::error(file.string() + ": the settings could not be written");
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream by now, so the complete text is in the temporary file
    // before it takes the real name.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::error(file.string() + ": the settings could not be written (" + ec.message() + ")");
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
