/*
 * Carries a level through its end: won, lost, continued or left for another scene. won_ and the
 * run's endGame flag together let a single result through, and continuePlay() clears endGame so
 * that the level can be lost again. Victory and defeat stop the clock, slow time and announce the
 * result by signal. Leaving hands the enemies back to the pool first, then loads the next scene in
 * a routine that returns time to normal speed.
 */
#include "play/level/LevelEnd.h"

#include <memory>

#include "model/ads/AdsController.h"
#include "model/holder/DataHolder.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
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

void LevelEnd::gameVictory() {
    // The last kill can be reported twice in one frame (a boss and its turn); the level is won once.
    const GameManager::Parts& parts = level_.parts();
    if (won_ || level_.run().endGame()) return;
    // Set at once, while endGame follows only after victoryDelay(); in between, this flag alone
    // keeps a second victory or a defeat out.
    won_ = true;
    if (Timer::current()) Timer::current()->endTimeCountDown();
    Time::setTimeScale(GameManager::victoryTimeScale);
    LevelSignals::get().levelEnded.emit(true, 3.0f);
    if (parts.pointAnimator) parts.pointAnimator->play("point4");
    level_.stopMusic();
    level_.startRoutine(victoryDelay());
}

// Keeps the run open for the wait, then closes it and starts the hero's win.
Routine LevelEnd::victoryDelay() {
    const GameManager::Parts& parts = level_.parts();
    co_await WaitForSeconds{3.0f};
    level_.run().setEndGame(true);
    if (parts.hero) parts.hero->win();
}

void LevelEnd::gameLose() {
    // A death and the clock's end in one frame are one defeat; a won level is not lost afterwards.
    if (level_.run().endGame() || won_) return;
    level_.run().setEndGame(true);
    if (Timer::current()) Timer::current()->endTimeCountDown();
    Time::setTimeScale(GameManager::defeatTimeScale);
    LevelSignals::get().levelEnded.emit(false, 2.0f);
    level_.stopMusic();
    for (Enemy* e : level_.waves().enemiesPlaying())
        e->stopAudio();
}

void LevelEnd::continuePlay() {
    const GameManager::Parts& parts = level_.parts();
    LevelSignals::get().levelContinued.emit();
    // Cleared before the rest, since controls and skills are refused while the run counts as
    // ended.
    level_.run().setEndGame(false);
    if (parts.hero) parts.hero->revive();
    for (Enemy* e : level_.waves().enemiesPlaying())
        e->resetObj();
    if (parts.hero) {
        // Set after revive(), so half of the maximum is what stands, whatever revive() left: 200
        // gives 100.
        parts.hero->setHp(parts.hero->maxHp() / 2);
        parts.hero->updateUIHero();
    }
    if (Timer::current()) Timer::current()->startTimeCountDown(GameManager::continueTime);
    level_.waves().resumeSending();
    level_.delayAudioBg();
}

void LevelEnd::loadScene(const std::string& scene) {
    // Pressed twice, the second press must not hand the same enemies to the pool again.
    if (leaving_) return;
    leaving_ = true;
    // The level gives up its enemies before the pool disables everything, and both happen before
    // the loading starts.
    if (EnemiesPooling* pool = EnemiesPooling::current()) {
        level_.waves().returnTo(*pool);
        pool->disableAll();
    }
    level_.playAudioClick();
    level_.startRoutine(loadSceneInBackground(scene));
}

// The scene name is taken by value because the routine goes on over later frames, after the
// caller's string may be gone.
Routine LevelEnd::loadSceneInBackground(std::string scene) {
    const GameManager::Parts& parts = level_.parts();
    if (parts.loadFake) parts.loadFake->setActive(true);
    std::shared_ptr<AsyncOperation> op = SceneManager::loadSceneAsync(scene);
    // Victory and defeat leave time slowed to 0.5 or 0.3; the next scene must not inherit that.
    Time::setTimeScale(1.0f);
    if (level_.tutorialDone()) {
        if (DataHolder* holder = DataHolder::current()) holder->setWillShow3Ruby(true);
        if (AdsController::current()) AdsController::current()->showAds();
        if (parts.tipLoading) parts.tipLoading->setActive(true);
    }
    while (!op->isDone()) {
        float fill = op->progress();
        int percent = static_cast<int>(fill * 100.0f);
        // Progress from 0.9 up is shown as complete: 0.5 reads 50%, while 0.9 already fills the
        // bar and reads 100%.
        if (fill >= 0.9f) {
            fill = 1.0f;
            percent = 100;
        }
        if (parts.loadingBar) parts.loadingBar->setFillAmount(fill);
        if (parts.loadingStatus) parts.loadingStatus->setText("Loading " + std::to_string(percent) + "%");
        co_await NextFrame{};
    }
}

void LevelEnd::openPopupGamePause() {
    const GameManager::Parts& parts = level_.parts();
    if (parts.popupGamePause) parts.popupGamePause->setActive(true);
    // Silences the hero and the enemies in play, not the music; delayAudioBg() sets their volume
    // back from the settings.
    level_.setVolumeCharacter(0.0f);
}
