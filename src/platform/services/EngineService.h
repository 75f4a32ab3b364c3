#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

// A service that belongs to the running engine: made on first use as the simulated kind unless a platform
// build installs another, stepped every frame in real time, and gone with its engine, so a new engine starts
// with a fresh one. Service needs update(float seconds); Simulated derives from it.
template <class Service, class Simulated> class EngineService {
  public:
    static Service& get() {
        Run& r = run();
        if (!r.service) r.service = std::make_unique<Simulated>();
        return *r.service;
    }
    // The simulated service when it is the one in use (tests script it), else null.
    static Simulated* simulated() { return dynamic_cast<Simulated*>(&get()); }
    // The service of the running engine if it has one already; never makes one.
    static Service* existing() {
        if (!Engine::exists()) return detached_ ? detached_->service.get() : nullptr;
        const auto known = run_.lock();
        return known ? known->service.get() : nullptr;
    }
    static void install(std::unique_ptr<Service> service) { run().service = std::move(service); }
    // A fresh simulated service at the next use.
    static void resetStatics() {
        detached_.reset();
        if (auto known = run_.lock()) known->service.reset();
    }

  private:
    struct Run {
        std::unique_ptr<Service> service;
    };

    static Run& run() {
        if (!Engine::exists()) {
            if (!detached_) detached_ = std::make_shared<Run>();
            return *detached_;
        }
        if (auto known = run_.lock()) return *known;
        // The engine's hook owns the run, so it ends with its engine.
        auto fresh = std::make_shared<Run>();
        run_ = fresh;
        Engine::current().addStageHook(FrameStage::Input, [fresh] {
            if (fresh->service) fresh->service->update(Time::unscaledDeltaTime());
        });
        return *fresh;
    }

    static inline std::weak_ptr<Run> run_;
    static inline std::shared_ptr<Run> detached_; // used while no engine exists
};
