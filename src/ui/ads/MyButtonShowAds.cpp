/*
 * Turns a click on the wired button into a request for an interstitial, dropped when no ad manager
 * is current.
 */
#include "ui/ads/MyButtonShowAds.h"

#include "model/ads/MyAdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void MyButtonShowAds::wire(const Parts& parts) {
    parts_ = parts;
    if (!parts_.button) return;
    // The button may still fire after this behaviour is gone, so the listener checks a handle.
    Handle<MyButtonShowAds> self(this);
    parts_.button->onClick.addListener([self] {
        if (MyButtonShowAds* b = self.get()) b->onClick();
    });
}

void MyButtonShowAds::onClick() {
    const GameObject& named = parts_.button ? parts_.button->gameObject() : gameObject();
    Log::info("Show Inter At button " + named.name());
    if (MyAdsManager* ads = MyAdsManager::current()) ads->ShowInter();
}
