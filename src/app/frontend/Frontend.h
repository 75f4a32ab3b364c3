#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "app/frontend/FrontendSettings.h"

class PrefsBackend;
struct SDL_Window;
struct SDL_Renderer;

// The game in a window: SDL2 window "Talvorin" (resizable, high-DPI, F11 or Alt+Enter for fullscreen)
// with the 1280x720 canvas letterboxed in it, the engine stepped by the real frame time (at most 0.1 s a
// frame), drawn every frame, fed by keyboard, mouse, touch and game controllers, and heard through
// SDL_mixer when there is an audio device. Losing focus pauses the stepping and the sound.
class Frontend {
  public:
    struct Options {
        std::filesystem::path dataDir;
        // Stop after this many frames (scripts, tests); none plays until the window closes.
        std::optional<int> maxFrames;
        bool developerAids = false;
    };

    explicit Frontend(Options options);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Starts the game on the store ("Start", then the main menu) and plays. Returns the exit code: 0, or
    // 1 when no window could be opened (logged).
    int run(std::unique_ptr<PrefsBackend> store);

  private:
    bool openWindow();
    void closeWindow();
    void toggleFullscreen();
    float pixelScale() const;

    Options options_;
    FrontendSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlStarted_ = false;
    bool vsync_ = false;
};
