/*
 * Drives the level clock by a repeating one-second call. startTimeCountDown resets the count, the
 * look and the two one-time flags; timeCountDown then lowers the count and triggers each
 * threshold, until 0 stops the call and loses the level through the game manager. current_ points
 * to the timer constructed last.
 */
#include "play/level/Timer.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/enemies/Enemy.h"
#include "play/level/GameManager.h"

Timer* Timer::current_ = nullptr;

Timer::Timer() {
    current_ = this;
}

Timer::~Timer() {
    // A newer timer may have taken over current_, and its pointer must stay.
    if (current_ == this) current_ = nullptr;
}

std::string Timer::clockText(int minute, int seconds) {
    return std::to_string(minute) + ": " + std::to_string(seconds);
}

void Timer::startTimeCountDown(int n) {
    timeCount_ = n;
    setColor_ = true;
    imgTimeOutActive_ = true;
    if (parts_.timeOut) parts_.timeOut->setActive(false);
    if (parts_.txtTime) {
        parts_.txtTime->setColor(parts_.lengthTime);
        parts_.txtTime->setText(clockText(n / 60, n % 60));
    }
    if (parts_._animator) parts_._animator->setEnabled(false);
    // A restart (a continue) replaces the running tick rather than adding a second one.
    cancelInvoke();
    // The first tick comes a second after the start, so 180 reaches 0 on the 180th tick.
    invokeRepeating([this] { timeCountDown(); }, 1.0f, 1.0f);
    running_ = true;
}

void Timer::endTimeCountDown() {
    if (parts_._animator) parts_._animator->setEnabled(false);
    cancelInvoke();
    running_ = false;
}

void Timer::timeCountDown() {
    --timeCount_;
    if (timeCount_ <= 30) {
        // The threshold stays true on later ticks; the flag makes the colour, blink and sound
        // change happen once per start.
        if (setColor_) {
            if (parts_.txtTime) parts_.txtTime->setColor(parts_.shortTime);
            if (parts_._animator) parts_._animator->setEnabled(true);
            setColor_ = false;
            if (parts_._gamemanager) parts_._gamemanager->soundBgHeroDyingOutControl();
        }
        if (timeCount_ <= 15 && imgTimeOutActive_) {
            imgTimeOutActive_ = false;
            if (parts_.timeOut) parts_.timeOut->setActive(true);
        }
    }
    if (parts_.txtTime) parts_.txtTime->setText(clockText(timeCount_ / 60, timeCount_ % 60));

    if (parts_._gamemanager && !parts_._gamemanager->tutorialDone()) {
        if (timeCount_ > 15) return;
        // The tutorial must not be lost to the clock: its last enemies fall on their own. Each death
        // changes the list, so walk a copy.
        const std::vector<Enemy*> playing = parts_._gamemanager->enemiesPlaying();
        for (Enemy* e : playing)
            e->hit(tutorialKillHit);
    }
    if (timeCount_ <= 0) {
        // Stopped before the loss is reported, so the count does not run on below 0.
        endTimeCountDown();
        if (parts_._gamemanager) parts_._gamemanager->gameLose();
    }
}
