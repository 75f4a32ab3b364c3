#include "platform/services/AdServices.h"
#include "platform/services/AppIdentity.h"
#include "platform/services/Reachability.h"
#include "platform/services/SimulatedAdProvider.h"
#include "platform/services/UrlOpener.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

bool Reachability::reachable_ = true;
std::vector<std::string> UrlOpener::opened_;
std::string AppIdentity::packageId_ = AppIdentity::defaultPackageId;
struct AdServices::Run {
    std::unique_ptr<AdProvider> provider;
};
std::weak_ptr<AdServices::Run> AdServices::run_;
std::shared_ptr<AdServices::Run> AdServices::detached_;

void UrlOpener::openURL(const std::string& url) {
    Log::info("Open URL " + url);
    opened_.push_back(url);
}

AdServices::Run& AdServices::run() {
    if (!Engine::exists()) {
        if (!detached_) detached_ = std::make_shared<Run>();
        return *detached_;
    }
    if (auto known = run_.lock()) return *known;
    // The engine's hook owns the run, so it ends with its engine.
    auto fresh = std::make_shared<Run>();
    run_ = fresh;
    Engine::current().addStageHook(FrameStage::Input, [fresh] {
        if (fresh->provider) fresh->provider->update(Time::unscaledDeltaTime());
    });
    return *fresh;
}

AdProvider& AdServices::mediation() {
    Run& r = run();
    if (!r.provider) r.provider = std::make_unique<SimulatedAdProvider>();
    return *r.provider;
}

SimulatedAdProvider* AdServices::simulated() {
    return dynamic_cast<SimulatedAdProvider*>(&mediation());
}

void AdServices::install(std::unique_ptr<AdProvider> provider) {
    run().provider = std::move(provider);
}

void AdServices::resetStatics() {
    detached_.reset();
    if (auto known = run_.lock()) known->provider.reset();
}
