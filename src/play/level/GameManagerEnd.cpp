// The end of a level: victory, defeat, continues, pause, music, leaving the scene.
#include <exception>

#include "model/holder/DataHolder.h"
#include "model/data/GameConfig.h"
#include "model/settings/AudioSettings.h"
#include "model/data/GameSave.h"
#include "play/enemies/Enemy.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/level/LevelSignals.h"
#include "play/level/GameManager.h"
#include "play/hero/Hero.h"
#include "play/level/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "model/progression/PlayerData.h"
#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/Notices.h"
#include "model/data/TextContent.h"

void GameManager::gameVictory() {
    // The last kill can be reported twice in one frame (a boss and its turn); the level is won once.
    if (won_ || GameSave::endGame) return;
    won_ = true;
    if (Timer::current()) Timer::current()->endTimeCountDown();
    Time::setTimeScale(victoryTimeScale);
    LevelSignals::get().levelEnded.emit(true, 3.0f);
    if (pointAnimator) pointAnimator->play("point4");
    stopMusic();
    startRoutine(victoryDelay());
}

Routine GameManager::victoryDelay() {
    co_await WaitForSeconds{3.0f};
    GameSave::endGame = true;
    if (hero) hero->win();
}

void GameManager::gameLose() {
    // A death and the clock's end in one frame are one defeat; a won level is not lost afterwards.
    if (GameSave::endGame || won_) return;
    GameSave::endGame = true;
    if (Timer::current()) Timer::current()->endTimeCountDown();
    Time::setTimeScale(defeatTimeScale);
    LevelSignals::get().levelEnded.emit(false, 2.0f);
    stopMusic();
    for (Enemy* e : enemiesPlaying)
        e->stopAudio();
}

void GameManager::continuePlay() {
    LevelSignals::get().levelContinued.emit();
    GameSave::endGame = false;
    if (hero) hero->revive();
    for (Enemy* e : enemiesPlaying)
        e->resetObj();
    if (hero) {
        hero->HP = hero->maxHp() / 2;
        hero->updateUIHero();
    }
    if (Timer::current()) Timer::current()->startTimeCountDown(continueTime);
    const bool enemiesLeft = !enemiesTurn1.empty() || !enemiesTurn2.empty() || !enemiesTurn3.empty();
    if (enemiesLeft && (num_1s > 0 || num_2s > 0)) startRoutine(activeEnemy(1.0f));
    delayAudioBg();
}

void GameManager::continueRuby() {
    playAudioClick();
    if (countRuby_playAgain >= GameConfig::numPlayAgainRuby()) return;
    const int price = rubies_value[countRuby_playAgain];
    PlayerData* player = DataHolder::current() ? DataHolder::current()->playerData() : nullptr;
    if (!player) return;
    if (player->ruby() < price) {
        Notices::post({TextContent::rubyNotEnough, std::to_string(price), spr_ruby, [this] { openShop(); }});
        return;
    }
    if (Outcome<> paid = player->spendRuby(price); !paid) {
        Log::warning("continue refused: " + std::string(refusalCode(paid.error())));
        return;
    }
    continuePlay();
    ++countRuby_playAgain;
}

void GameManager::watchVideo() {
    AdsManager::setAdNumbers(2);
    if (MyAdsManager* ads = MyAdsManager::current()) ads->setTypeAds(TypeAds::Adnum2);
    playAudioClick();
    if (countWatchVideo_playAgain < GameConfig::numPlayAgainVideo() && AdsManager::current())
        AdsManager::current()->showRewardVideo2();
}

void GameManager::watchVideoSuccess() {
    // One video continue per level, however often the service reports a reward.
    if (countWatchVideo_playAgain >= GameConfig::numPlayAgainVideo()) return;
    continuePlay();
    ++countWatchVideo_playAgain;
}

void GameManager::watchVideoFail() {
    Notices::post({TextContent::videoNotReady, "", "", {}});
}

void GameManager::loadScene(const std::string& scene) {
    // Pressed twice, the second press must not hand the same enemies to the pool again.
    if (leaving_) return;
    leaving_ = true;
    if (EnemiesPooling* pool = EnemiesPooling::current()) {
        for (auto* list : {&enemiesPlaying, &enemiesTurn1, &enemiesTurn2, &enemiesTurn3, &listBoss}) {
            for (Enemy* e : *list) {
                pool->addObj(e);
                e->gameObject().setActive(false);
            }
            list->clear();
        }
        pool->disableAll();
    }
    playAudioClick();
    startRoutine(loadSceneInBackground(scene));
}

void GameManager::loadSceneHome() {
    loadScene("MainMenu");
}

Routine GameManager::loadSceneInBackground(std::string scene) {
    if (loadFake) loadFake->setActive(true);
    std::shared_ptr<AsyncOperation> op = SceneManager::loadSceneAsync(scene);
    Time::setTimeScale(1.0f);
    if (tutorialDone) {
        if (DataHolder* holder = DataHolder::current()) holder->setWillShow3Ruby(true);
        if (AdsController::current()) AdsController::current()->showAds();
        if (tipLoading) tipLoading->setActive(true);
    }
    while (!op->isDone()) {
        float fill = op->progress();
        int percent = static_cast<int>(fill * 100.0f);
        if (fill >= 0.9f) {
            fill = 1.0f;
            percent = 100;
        }
        if (loadingBar) loadingBar->setFillAmount(fill);
        if (loadingStatus) loadingStatus->setText("Loading " + std::to_string(percent) + "%");
        co_await NextFrame{};
    }
}

void GameManager::openPopupGamePause() {
    if (popupGamePause) popupGamePause->setActive(true);
    setVolumeCharacter(0.0f);
}

void GameManager::setVolumeCharacter(float volume) {
    if (hero) hero->setVolumeSound(volume);
    for (Enemy* e : enemiesPlaying)
        e->setVolumeSound(volume);
}

void GameManager::openShop() {
    if (shop) shop->setActive(true);
}

void GameManager::soundBgHeroDyingOutControl() {
    isHeroDyingOut = true;
    playMusic(_audioBgHeroDyingOut);
}

void GameManager::soundBgReset() {
    isHeroDyingOut = false;
    if (numGame == 1)
        playMusic(_audioBgTurn1);
    else if (numGame == 2)
        playMusic(_audioBgTurn2);
    else
        playMusic(_audioBgTurn3);
}

void GameManager::delayAudioBg() {
    setVolumeCharacter(AudioSettings::sound());
    soundBgReset();
}

void GameManager::playAudioClick() {
    if (AudioSettings::sound() <= 0.0f || !_audioClick) return;
    if (_audioClick->volume() != AudioSettings::sound()) _audioClick->setVolume(AudioSettings::sound());
    _audioClick->play();
}
