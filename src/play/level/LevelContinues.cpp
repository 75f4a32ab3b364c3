#include "play/level/LevelContinues.h"

#include <string>

#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "model/data/GameError.h"
#include "model/data/Notices.h"
#include "model/data/TextContent.h"
#include "model/progression/PlayerData.h"
#include "play/level/GameManager.h"
#include "platform/core/Log.h"

void LevelContinues::continueRuby() {
    level_.playAudioClick();
    if (countRuby_playAgain_ >= GameConfig::numPlayAgain_ruby) return;
    const int price = rubies_value[countRuby_playAgain_];
    PlayerData* player = DataHolder::current() ? DataHolder::current()->playerData.get() : nullptr;
    if (!player) return;
    if (player->ruby < price) {
        Notices::post({TextContent::rubyNotEnough, std::to_string(price), spr_ruby, [this] { level_.openShop(); }});
        return;
    }
    try {
        player->addRuby(-price);
    } catch (const GameError& e) {
        Log::warning(std::string("continue refused: ") + e.what());
        return;
    }
    level_.continuePlay();
    ++countRuby_playAgain_;
}

void LevelContinues::watchVideo() {
    AdsManager::AdNumbers = 2;
    if (MyAdsManager* ads = MyAdsManager::current()) ads->typeAds = TypeAds::Adnum2;
    level_.playAudioClick();
    if (countWatchVideo_playAgain_ < GameConfig::numPlayAgain_video && AdsManager::current())
        AdsManager::current()->showRewardVideo2();
}

void LevelContinues::watchVideoSuccess() {
    // One video continue per level, however often the service reports a reward.
    if (countWatchVideo_playAgain_ >= GameConfig::numPlayAgain_video) return;
    level_.continuePlay();
    ++countWatchVideo_playAgain_;
}

void LevelContinues::watchVideoFail() {
    Notices::post({TextContent::videoNotReady, "", "", {}});
}
