#pragma once
#include <cstdint>
#include <memory>

#include "app/ScriptHost.h"
#include "app/frontend/InputRouter.h"

class Engine;
class PrefsBackend;

// The game without a window, on the store: the same scenes and input path as the window.
class HeadlessScriptHost : public ScriptHost {
  public:
    HeadlessScriptHost(std::unique_ptr<PrefsBackend> store, uint64_t seed, bool developerAids);
    // Takes the engine down: every object's onDisable/onDestroy, then the store closes.
    ~HeadlessScriptHost() override;

    void step() override;
    bool ended() const override;
    InputRouter& input() override { return router_; }
    // Loads the front-end module on the first picture.
    std::unique_ptr<FrameShooter> shooter() override;

  private:
    std::unique_ptr<Engine> engine_;
    InputRouter router_;
};
