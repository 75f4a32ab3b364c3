#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "ui/scenes/AutoplaySession.h"

class PrefsBackend;

// The pilot in the window: the game started in its window as for a script (the player's devices are
// not listened to), taken to its level, every fixed frame stepped and drawn by the window. The frames are
// the headless pilot's, so a seed gives the same runs.
class WindowPilot {
  public:
    // None (logged) when no window could be opened.
    static std::optional<AutoplaySession::Summary>
    playSeries(const std::filesystem::path& dataDir, std::unique_ptr<PrefsBackend> store,
               const AutoplaySession::Options& options, int runs,
               const std::function<void(const AutoPilot::Result&)>& eachRun);
};
