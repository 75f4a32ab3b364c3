/*
 * Adapts the window front end to the script host interface: start opens it, each step runs one
 * fixed-length frame, and destruction finishes it.
 */
#include "app/WindowScriptHost.h"

#include "app/frontend/SoftwareShooter.h"
#include "platform/core/Engine.h"
#include "platform/store/PrefsBackend.h"

WindowScriptHost::WindowScriptHost(Frontend::Options options)
    : frontend_([&options] {
          options.scripted = true;
          return std::move(options);
      }()) {
}

WindowScriptHost::~WindowScriptHost() {
    frontend_.finish();
}

bool WindowScriptHost::start(std::unique_ptr<PrefsBackend> store) {
    // A failed start counts as ended, so later steps do nothing.
    ended_ = !frontend_.start(std::move(store));
    return !ended_;
}

void WindowScriptHost::step() {
    if (!ended_ && !frontend_.frame(Engine::fixedDeltaTime)) ended_ = true;
}

std::unique_ptr<FrameShooter> WindowScriptHost::shooter() {
    return std::make_unique<SoftwareShooter>();
}
