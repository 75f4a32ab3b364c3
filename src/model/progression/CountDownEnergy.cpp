#include "model/progression/CountDownEnergy.h"

#include "model/data/DatePassHelper.h"
#include "model/data/Records.h"
#include "model/progression/PlayerData.h"

void CountDownEnergy::checkEnergy() {
    const Records::Parts* records = Records::current();
    if (records == nullptr || !records->playerData) return;
    PlayerData& player = *records->playerData;
    using Format = DatePassHelper::DateFormat;
    for (;;) {
        if (player.energy() >= threshold) {
            countDownTextShown_ = false;
            stop();
            return;
        }
        countDownTextShown_ = true;
        int passed = DatePassHelper::getSecPassed(restoreKey);
        // A reference more than one interval ahead of the clock (the clock was far ahead, then set back)
        // cannot be trusted; counting down to it would take years, or overflow.
        if (passed == -1 || passed < -interval) {
            DatePassHelper::saveNowToPref(restoreKey, Format::ddMMyyyyhhmmss);
            passed = 0;
        } else if (passed >= interval) {
            // The interval restarts now: one check adds at most one step however long the game was closed.
            DatePassHelper::saveNowToPref(restoreKey, Format::ddMMyyyyhhmmss);
            player.addEnergy(amount);
            continue;
        }
        countDownCor(countDownText_, interval - passed, [this] { checkEnergy(); });
        return;
    }
}

void CountDownEnergy::countDownCor(std::string& label, int start, std::function<void()> onFinish) {
    label_ = &label;
    remaining_ = start;
    waited_ = 0.0f;
    onFinish_ = std::move(onFinish);
    label = DatePassHelper::splitSecondToString(remaining_);
    if (remaining_ <= 0) {
        auto finish = std::move(onFinish_);
        label_ = nullptr;
        if (finish) finish();
    }
}

void CountDownEnergy::update(float deltaTime) {
    if (label_ == nullptr) return;
    waited_ += deltaTime;
    // Sixty float frames of 1/60 s may add up to a hair under one second; that second is over all the same.
    constexpr float slack = 1e-4f;
    while (label_ != nullptr && waited_ + slack >= 1.0f) {
        waited_ -= 1.0f;
        --remaining_;
        *label_ = DatePassHelper::splitSecondToString(remaining_);
        if (remaining_ <= 0) {
            auto finish = std::move(onFinish_);
            label_ = nullptr;
            // The finish usually starts the next countdown, which begins its own first second.
            if (finish) finish();
        }
    }
}

void CountDownEnergy::stop() {
    label_ = nullptr;
    onFinish_ = nullptr;
    waited_ = 0.0f;
}
