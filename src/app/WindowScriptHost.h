#pragma once
#include <memory>

#include "app/ScriptHost.h"
#include "app/frontend/Frontend.h"

class PrefsBackend;

// The game in its window, stepped frame by frame by the script; the player's devices are not listened to.
// Part of the front-end module.
class WindowScriptHost : public ScriptHost {
  public:
    explicit WindowScriptHost(Frontend::Options options);
    ~WindowScriptHost() override;

    // False (logged) when no window could be opened.
    bool start(std::unique_ptr<PrefsBackend> store);
    void step() override;
    bool ended() const override { return ended_; }
    InputRouter& input() override { return frontend_.input(); }
    std::unique_ptr<FrameShooter> shooter() override;

  private:
    Frontend frontend_;
    bool ended_ = false;
};
