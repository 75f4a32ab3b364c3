/*
 * Shows a boss's name, picture and remaining health. onSetup() fixes the full health, and each
 * later updateUI() shows the given health as a share of it.
 */
#include "play/enemies/BossInfo.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

Current<BossInfo> BossInfo::current_;

BossInfo* BossInfo::current() {
    return current_.find();
}

void BossInfo::awake() {
    // The first bar to wake keeps the slot; a later one leaves it alone.
    if (!current_.get()) current_.set(this);
}

void BossInfo::onDestroy() {
    current_.clear(this);
}

void BossInfo::onSetup(const std::string& name, int hp, const std::string& avatarSprite) {
    totalHp_ = hp;
    percent_ = 1.0f;
    if (parts_.txtName) parts_.txtName->setText(name);
    if (parts_.avatar) parts_.avatar->setSprite(avatarSprite);
    if (parts_.hpFill) parts_.hpFill->setFillAmount(1.0f);
}

void BossInfo::updateUI(int hp) {
    // A bar set up with no health would divide by zero; it simply reads empty.
    percent_ = totalHp_ > 0 ? static_cast<float>(hp) / static_cast<float>(totalHp_) : 0.0f;
    // The last blow takes a boss below zero: -30 of 200 gives -0.15, shown as 0.
    if (percent_ < 0.0f) percent_ = 0.0f;
    if (parts_.hpFill) parts_.hpFill->setFillAmount(percent_);
}
