#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/input/KeyBindings.h"

// The window and control settings of this device, kept apart from the saves in settings.json in the data
// folder. A broken file is reported by name, kept beside as settings.json.corrupt (then .corrupt.2, ...),
// and the defaults used; a member that is missing, of the wrong type or out of range keeps its default.
struct FrontendSettings {
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    float masterVolume = 1.0f; // 0..1, over the game's own volumes
    // Keyboard bindings, action -> key name ("jump": "Up"), every action present. A binding naming an
    // unknown action or key, or a key another action already took, is reported and its default kept.
    std::map<std::string, std::string> keys = KeyBindings().all();

    static constexpr int minWidth = 320;
    static constexpr int minHeight = 180;
    static constexpr int maxSide = 16384;
    static constexpr std::uintmax_t maxFileBytes = 64 * 1024;

    static std::filesystem::path fileIn(const std::filesystem::path& dataDir) {
        return dataDir / "settings.json";
    }
    static FrontendSettings load(const std::filesystem::path& file);
    // Atomic: written beside and renamed over. False (logged) when it could not be written.
    bool save(const std::filesystem::path& file) const;
};
