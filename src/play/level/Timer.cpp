#include "play/level/Timer.h"

#include <vector>

#include "play/enemies/Enemy.h"
#include "play/level/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

Timer* Timer::current_ = nullptr;

Timer::Timer() {
    current_ = this;
}

Timer::~Timer() {
    if (current_ == this) current_ = nullptr;
}

std::string Timer::clockText(int minute, int seconds) {
    return std::to_string(minute) + ": " + std::to_string(seconds);
}

void Timer::startTimeCountDown(int n) {
    timeCount = n;
    setColor = true;
    imgTimeOutActive = true;
    if (timeOut) timeOut->setActive(false);
    if (txtTime) {
        txtTime->setColor(lengthTime);
        txtTime->setText(clockText(n / 60, n % 60));
    }
    if (_animator) _animator->setEnabled(false);
    // A restart (a continue) replaces the running tick rather than adding a second one.
    cancelInvoke();
    invokeRepeating([this] { timeCountDown(); }, 1.0f, 1.0f);
    running_ = true;
}

void Timer::endTimeCountDown() {
    if (_animator) _animator->setEnabled(false);
    cancelInvoke();
    running_ = false;
}

void Timer::timeCountDown() {
    --timeCount;
    if (timeCount <= 30) {
        if (setColor) {
            if (txtTime) txtTime->setColor(shortTime);
            if (_animator) _animator->setEnabled(true);
            setColor = false;
            if (_gamemanager) _gamemanager->soundBgHeroDyingOutControl();
        }
        if (timeCount <= 15 && imgTimeOutActive) {
            imgTimeOutActive = false;
            if (timeOut) timeOut->setActive(true);
        }
    }
    seconds = timeCount % 60;
    minute = timeCount / 60;
    if (txtTime) txtTime->setText(clockText(minute, seconds));

    if (_gamemanager && !_gamemanager->tutorialDone) {
        if (timeCount > 15) return;
        // The tutorial must not be lost to the clock: its last enemies fall on their own. Each death
        // changes the list, so walk a copy.
        const std::vector<Enemy*> playing = _gamemanager->enemiesPlaying;
        for (Enemy* e : playing)
            e->hit(tutorialKillHit);
    }
    if (timeCount <= 0) {
        endTimeCountDown();
        if (_gamemanager) _gamemanager->gameLose();
    }
}
