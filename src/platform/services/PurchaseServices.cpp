#include "platform/services/PurchaseServices.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/SimulatedPurchaseService.h"

struct PurchaseServices::Run {
    std::unique_ptr<PurchaseService> service;
};
std::weak_ptr<PurchaseServices::Run> PurchaseServices::run_;
std::shared_ptr<PurchaseServices::Run> PurchaseServices::detached_;

PurchaseServices::Run& PurchaseServices::run() {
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

PurchaseService& PurchaseServices::store() {
    Run& r = run();
    if (!r.service) r.service = std::make_unique<SimulatedPurchaseService>();
    return *r.service;
}

SimulatedPurchaseService* PurchaseServices::simulated() {
    return dynamic_cast<SimulatedPurchaseService*>(&store());
}

PurchaseService* PurchaseServices::existing() {
    if (!Engine::exists()) return detached_ ? detached_->service.get() : nullptr;
    const auto known = run_.lock();
    return known ? known->service.get() : nullptr;
}

void PurchaseServices::install(std::unique_ptr<PurchaseService> service) {
    run().service = std::move(service);
}

void PurchaseServices::resetStatics() {
    detached_.reset();
    if (auto known = run_.lock()) known->service.reset();
}
