/*
 * Passes remote switches on to the current ads manager. Each setter edits one field in a copy of
 * the manager's parts and wires the whole copy back, so the other parts keep their values.
 */
#include "model/online/AdsRemoteSwitches.h"

#include "model/ads/MyAdsManager.h"
#include "model/online/RemoteConfigManager.h"
#include "platform/core/Engine.h"

namespace {
template <class F> void change(F&& edit) {
    MyAdsManager* ads = MyAdsManager::current();
    // Without a manager the value is dropped, not kept for a later one.
    if (ads == nullptr) return;
    MyAdsManager::Parts parts = ads->parts();
    edit(parts);
    ads->wire(parts);
}
} // namespace

void AdsRemoteSwitches::gateOnRemoteConfig() {
    MyAdsManager::setRemoteReady([] {
        // Looked up afresh at each call, and only while the engine exists, so no client pointer is
        // held.
        RemoteConfigManager* remote = Engine::exists() ? RemoteConfigManager::current() : nullptr;
        return remote != nullptr && remote->isRemoteReady();
    });
}

void AdsRemoteSwitches::setEnableInter(bool on) {
    change([on](MyAdsManager::Parts& p) { p.enableInter = on; });
}

void AdsRemoteSwitches::setEnableReward(bool on) {
    change([on](MyAdsManager::Parts& p) { p.enableReward = on; });
}

void AdsRemoteSwitches::setEnableBanner(bool on) {
    change([on](MyAdsManager::Parts& p) { p.enableBanner = on; });
}

void AdsRemoteSwitches::setInterPeriod(int64_t millis) {
    change([millis](MyAdsManager::Parts& p) { p.interPeriod = millis; });
}
