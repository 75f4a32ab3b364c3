#pragma once
#include <memory>
#include <string>

#include "app/FrontendGame.h"
#include "app/frontend/Frontend.h"

class FrameShooter;
class PrefsBackend;
class ScriptHost;

// What the front-end module (SDL: window, drawing, devices, sound) offers the game. The game links no SDL;
// it loads the module (FrontendLoader) only when a window opens, a picture is taken or a notice shown.
class FrontendApi {
  public:
    // Raised whenever this interface changes, so a stale module is refused rather than misread.
    static constexpr int version = 2;
    // The module's entry point: its one instance, or null for another version.
    static constexpr const char* entryName = "talvorinFrontendApi";
    using Entry = FrontendApi* (*)(int version);

    // The game's side of the module, handed over once when it is loaded, before anything else is asked.
    virtual void handOver(FrontendGame game) = 0;
    // Plays in a window (Frontend::run): the exit code, 1 when no window could be opened (logged).
    virtual int play(const Frontend::Options& options, std::unique_ptr<PrefsBackend> store) = 0;
    // The game started in a window for a script; null when no window could be opened (logged).
    virtual std::unique_ptr<ScriptHost> openScriptWindow(const Frontend::Options& options,
                                                         std::unique_ptr<PrefsBackend> store) = 0;
    virtual std::unique_ptr<FrameShooter> shooter() = 0;
    // DesktopNotice::show.
    virtual bool notice(const std::string& title, const std::string& text) = 0;

  protected:
    ~FrontendApi() = default;
};
