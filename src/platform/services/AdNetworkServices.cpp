#include "platform/services/AdNetworkServices.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/SimulatedAdNetwork.h"

struct AdNetworkServices::Run {
    std::unique_ptr<AdNetwork> network;
};
std::weak_ptr<AdNetworkServices::Run> AdNetworkServices::run_;
std::shared_ptr<AdNetworkServices::Run> AdNetworkServices::detached_;

AdNetworkServices::Run& AdNetworkServices::run() {
    if (!Engine::exists()) {
        if (!detached_) detached_ = std::make_shared<Run>();
        return *detached_;
    }
    if (auto known = run_.lock()) return *known;
    // The engine's hook owns the run, so it ends with its engine.
    auto fresh = std::make_shared<Run>();
    run_ = fresh;
    Engine::current().addStageHook(FrameStage::Input, [fresh] {
        if (fresh->network) fresh->network->update(Time::unscaledDeltaTime());
    });
    return *fresh;
}

AdNetwork& AdNetworkServices::network() {
    Run& r = run();
    if (!r.network) r.network = std::make_unique<SimulatedAdNetwork>();
    return *r.network;
}

SimulatedAdNetwork* AdNetworkServices::simulated() {
    return dynamic_cast<SimulatedAdNetwork*>(&network());
}

void AdNetworkServices::install(std::unique_ptr<AdNetwork> network) {
    run().network = std::move(network);
}

void AdNetworkServices::resetStatics() {
    detached_.reset();
    if (auto known = run_.lock()) known->network.reset();
}
