#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/store/PrefsBackend.h"

// What a new engine starts from.
struct EngineOptions {
    uint64_t seed = 1;
    // Null means a fresh in-memory store.
    std::unique_ptr<PrefsBackend> prefs;
    // Called by the constructor, in order: each resets a group of the game's process-wide statics.
    std::vector<std::function<void()>> resetStatics;
    // Developer aids (experience key, developer panel): only for a game started with --dev.
    bool developerAids = false;
};
