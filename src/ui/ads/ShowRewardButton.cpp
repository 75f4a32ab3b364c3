/*
 * Offers a rewarded video and pays the player once it completes. A click stores this button's kind
 * in the ad manager, claims the manager's single completion slot and starts the video; completion
 * then reads the kind back from the manager, pays through the player record and refreshes the
 * counters. When no video can be shown, the click ends in a notice instead.
 */
#include "ui/ads/ShowRewardButton.h"

#include "model/ads/MyAdsManager.h"
#include "model/data/Notices.h"
#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "play/counters/ListCounter.h"
#include "ui/ads/MyVideoNotReady.h"

int ShowRewardButton::amountFor(TypeAds type) {
    switch (type) {
    case TypeAds::Coin:
        return 50;
    case TypeAds::Ruby:
        return 5;
    case TypeAds::Skip:
        return 1;
    case TypeAds::Energy:
        return 5;
    default:
        return 0;
    }
}

std::string ShowRewardButton::typeName(TypeAds type) {
    switch (type) {
    case TypeAds::Coin:
        return "Coin";
    case TypeAds::Ruby:
        return "Ruby";
    case TypeAds::Skip:
        return "Skip";
    case TypeAds::Energy:
        return "Energy";
    case TypeAds::Adnum1:
        return "Adnum1";
    case TypeAds::Adnum2:
        return "Adnum2";
    }
    // Reached by a value with no case above, which is then named by its number.
    return std::to_string(static_cast<int>(type));
}

void ShowRewardButton::start() {
    registerReward();
}

void ShowRewardButton::registerReward() {
    MyAdsManager* ads = MyAdsManager::current();
    if (!ads) return;
    // The manager outlives this scene: its slot must not call into a button that is gone.
    Handle<ShowRewardButton> self(this);
    ads->setOnRewardComplete([self] {
        if (ShowRewardButton* b = self.get()) b->OnRewardComplete();
    });
}

void ShowRewardButton::onClick() {
    MyAdsManager* ads = MyAdsManager::current();
    // A missing manager counts as no video ready, so the player still gets an answer.
    if (!ads || !ads->HaveReward()) {
        if (MyVideoNotReady* shown = MyVideoNotReady::current())
            shown->SetActive();
        else {
            Notice notice;
            notice.text = TextContent::videoNotReady;
            Notices::post(notice);
        }
        return;
    }
    // Set before the video starts, because completion pays the manager's kind and not parts_: with
    // Ruby stored here, it pays 5 ruby.
    ads->setTypeAds(parts_.typeAds);
    // The slot holds one action; another screen may have taken it since this button started.
    registerReward();
    ads->ShowReward();
}

void ShowRewardButton::OnRewardComplete() {
    MyAdsManager* ads = MyAdsManager::current();
    if (!ads) return;
    const TypeAds type = ads->typeAds();
    Log::info("Update " + typeName(type));
    DataHolder* holder = DataHolder::current();
    PlayerData* player = holder ? holder->playerData() : nullptr;
    // Without a player record the reward is dropped, after the log line.
    if (!player) return;
    // Through the record's own operations, so the reward is stored the moment it is paid.
    const int amount = amountFor(type);
    switch (type) {
    case TypeAds::Coin:
        player->addGold(amount);
        break;
    case TypeAds::Ruby:
        player->addRuby(amount);
        break;
    case TypeAds::Skip:
        player->addSkip(amount);
        break;
    case TypeAds::Energy:
        player->addEnergy(amount);
        break;
    default:
        // Adnum1 and Adnum2 have amount 0 and leave here, so neither the record nor the counters
        // are touched.
        return;
    }
    if (ListCounter* counters = ListCounter::current()) counters->UpdateData();
}
