#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/FrontendGame.h"
#include "app/frontend/FrontendSettings.h"

class PrefsBackend;
class InputRouter;
struct SDL_Window;
struct SDL_Renderer;

// The game in a window: SDL2 window "Talvorin" (resizable, high-DPI, F11 or Alt+Enter for fullscreen)
// with the 1280x720 canvas letterboxed in it, the engine stepped by the real frame time (at most 0.1 s a
// frame), drawn when the picture changed, fed by keyboard, mouse, touch and game controllers, and heard
// through SDL_mixer when there is an audio device. Losing focus pauses the stepping and the sound.
class Frontend {
  public:
    struct Options {
        std::filesystem::path dataDir;
        // Stop after this many frames (scripts, tests); none plays until the window closes.
        std::optional<int> maxFrames;
        bool developerAids = false;
        uint64_t seed = 1;
        // A script plays: the player's devices are not listened to and losing focus pauses nothing, so
        // only the script moves the game.
        bool scripted = false;
    };

    // The game this front-end starts and stops (FrontendApi::handOver); one for the process.
    static void handOver(FrontendGame game);

    explicit Frontend(Options options);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Starts the game on the store ("Start", then the main menu) and plays. Returns the exit code: 0, or
    // 1 when no window could be opened (logged).
    int run(std::unique_ptr<PrefsBackend> store);

    // The same, frame by frame, for a caller that drives the game. start opens the window and loads
    // "Start" (false, logged, when no window could be opened).
    bool start(std::unique_ptr<PrefsBackend> store);
    // One frame: the window's events, a step of fixedStep seconds (the real frame time when none), the
    // frame drawn and shown, at about 60 frames a second. False once the window was closed or the game quit.
    bool frame(std::optional<float> fixedStep = std::nullopt);
    // Saves the window settings and takes the game down (the engine, then the sound device).
    void finish();
    // What turns device events into the game's input; valid between start and finish.
    InputRouter& input();

  private:
    struct Session;

    bool openWindow();
    void closeWindow();
    void toggleFullscreen();
    // Frames are drawn in software: the renderer is asked for by name, or the display has nothing to
    // accelerate.
    static bool drawsInSoftware();
    static void useSoftwareRenderer();
    float pixelScale() const;
    static FrontendGame& game();
    bool quitRequested() const;

    Options options_;
    FrontendSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlStarted_ = false;
    bool vsync_ = false;
    bool software_ = false;
    std::unique_ptr<Session> session_;
};
