/*
 * Sells further tries at a lost level and keeps the count of those used. Both ways end in the
 * level's continuePlay(), and a count rises only there, so a refused payment or a failed video
 * uses up nothing. The video way has two steps: watchVideo() asks for the video, and
 * watchVideoSuccess() later grants the continue.
 */
#include "play/level/LevelContinues.h"

#include <string>

#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/GameConfig.h"
#include "model/data/Notices.h"
#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Log.h"
#include "play/level/GameManager.h"

void LevelContinues::continueRuby() {
    level_.playAudioClick();
    if (countRuby_playAgain_ >= GameConfig::numPlayAgainRuby()) return;
    // The count of continues bought picks the price: the first costs 30, and after it the count is
    // 1 and the next costs 60. The configured limit must not exceed the three prices.
    const int price = rubies_value[countRuby_playAgain_];
    PlayerData* player = DataHolder::current() ? DataHolder::current()->playerData() : nullptr;
    if (!player) return;
    if (player->ruby() < price) {
        Notices::post(
            {TextContent::rubyNotEnough, std::to_string(price), spr_ruby, [this] { level_.openShop(); }});
        return;
    }
    // The payment itself can still be refused; the level then stays lost and the price unchanged.
    if (Outcome<> paid = player->spendRuby(price); !paid) {
        Log::warning("continue refused: " + std::string(refusalCode(paid.error())));
        return;
    }
    level_.continuePlay();
    ++countRuby_playAgain_;
}

void LevelContinues::watchVideo() {
    AdsManager::setAdNumbers(2);
    if (MyAdsManager* ads = MyAdsManager::current()) ads->setTypeAds(TypeAds::Adnum2);
    level_.playAudioClick();
    if (countWatchVideo_playAgain_ < GameConfig::numPlayAgainVideo() && AdsManager::current())
        AdsManager::current()->showRewardVideo2();
}

void LevelContinues::watchVideoSuccess() {
    // One video continue per level, however often the service reports a reward.
    if (countWatchVideo_playAgain_ >= GameConfig::numPlayAgainVideo()) return;
    level_.continuePlay();
    ++countWatchVideo_playAgain_;
}

void LevelContinues::watchVideoFail() {
    Notices::post({TextContent::videoNotReady, "", "", {}});
}
