// The end of a level: victory, defeat, continues, pause, music, leaving the scene.
#include <exception>

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/GameConfig.h"
#include "model/data/Notices.h"
#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/enemies/Enemy.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"
#include "play/level/Timer.h"
#include "play/run/LevelRun.h"
#include "play/run/LevelSignals.h"

void GameManager::gameVictory() {
    // The last kill can be reported twice in one frame (a boss and its turn); the level is won once.
    if (won_ || run_->endGame()) return;
    won_ = true;
    if (Timer::current()) Timer::current()->endTimeCountDown();
    Time::setTimeScale(victoryTimeScale);
    LevelSignals::get().levelEnded.emit(true, 3.0f);
    if (parts_.pointAnimator) parts_.pointAnimator->play("point4");
    stopMusic();
    startRoutine(victoryDelay());
}

Routine GameManager::victoryDelay() {
    co_await WaitForSeconds{3.0f};
    run_->setEndGame(true);
    if (parts_.hero) parts_.hero->win();
}

void GameManager::gameLose() {
    // A death and the clock's end in one frame are one defeat; a won level is not lost afterwards.
    if (run_->endGame() || won_) return;
    run_->setEndGame(true);
    if (Timer::current()) Timer::current()->endTimeCountDown();
    Time::setTimeScale(defeatTimeScale);
    LevelSignals::get().levelEnded.emit(false, 2.0f);
    stopMusic();
    for (Enemy* e : waves_.enemiesPlaying())
        e->stopAudio();
}

void GameManager::continuePlay() {
    LevelSignals::get().levelContinued.emit();
    run_->setEndGame(false);
    if (parts_.hero) parts_.hero->revive();
    for (Enemy* e : waves_.enemiesPlaying())
        e->resetObj();
    if (parts_.hero) {
        parts_.hero->setHp(parts_.hero->maxHp() / 2);
        parts_.hero->updateUIHero();
    }
    if (Timer::current()) Timer::current()->startTimeCountDown(continueTime);
    waves_.resumeSending();
    delayAudioBg();
}

void GameManager::loadScene(const std::string& scene) {
    // Pressed twice, the second press must not hand the same enemies to the pool again.
    if (leaving_) return;
    leaving_ = true;
    if (EnemiesPooling* pool = EnemiesPooling::current()) {
        waves_.returnTo(*pool);
        pool->disableAll();
    }
    playAudioClick();
    startRoutine(loadSceneInBackground(scene));
}

void GameManager::loadSceneHome() {
    loadScene("MainMenu");
}

Routine GameManager::loadSceneInBackground(std::string scene) {
    if (parts_.loadFake) parts_.loadFake->setActive(true);
    std::shared_ptr<AsyncOperation> op = SceneManager::loadSceneAsync(scene);
    Time::setTimeScale(1.0f);
    if (tutorialDone_) {
        if (DataHolder* holder = DataHolder::current()) holder->setWillShow3Ruby(true);
        if (AdsController::current()) AdsController::current()->showAds();
        if (parts_.tipLoading) parts_.tipLoading->setActive(true);
    }
    while (!op->isDone()) {
        float fill = op->progress();
        int percent = static_cast<int>(fill * 100.0f);
        if (fill >= 0.9f) {
            fill = 1.0f;
            percent = 100;
        }
        if (parts_.loadingBar) parts_.loadingBar->setFillAmount(fill);
        if (parts_.loadingStatus) parts_.loadingStatus->setText("Loading " + std::to_string(percent) + "%");
        co_await NextFrame{};
    }
}

void GameManager::openPopupGamePause() {
    if (parts_.popupGamePause) parts_.popupGamePause->setActive(true);
    setVolumeCharacter(0.0f);
}

void GameManager::setVolumeCharacter(float volume) {
    if (parts_.hero) parts_.hero->setVolumeSound(volume);
    for (Enemy* e : waves_.enemiesPlaying())
        e->setVolumeSound(volume);
}

void GameManager::openShop() {
    if (parts_.shop) parts_.shop->setActive(true);
}

void GameManager::soundBgHeroDyingOutControl() {
    isHeroDyingOut_ = true;
    playMusic(parts_._audioBgHeroDyingOut);
}

void GameManager::soundBgReset() {
    isHeroDyingOut_ = false;
    if (waves_.numGame() == 1)
        playMusic(parts_._audioBgTurn1);
    else if (waves_.numGame() == 2)
        playMusic(parts_._audioBgTurn2);
    else
        playMusic(parts_._audioBgTurn3);
}

void GameManager::delayAudioBg() {
    setVolumeCharacter(AudioSettings::sound());
    soundBgReset();
}

void GameManager::playAudioClick() {
    if (AudioSettings::sound() <= 0.0f || !parts_._audioClick) return;
    if (parts_._audioClick->volume() != AudioSettings::sound())
        parts_._audioClick->setVolume(AudioSettings::sound());
    parts_._audioClick->play();
}
