#include "play/enemies/BossInfo.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

BossInfo* BossInfo::current_ = nullptr;

BossInfo* BossInfo::current() {
    if (!current_) current_ = SceneManager::findObjectOfType<BossInfo>(true);
    return current_;
}

void BossInfo::awake() {
    if (!current_) current_ = this;
}

void BossInfo::onDestroy() {
    if (current_ == this) current_ = nullptr;
}

void BossInfo::onSetup(const std::string& name, int hp, const std::string& avatarSprite) {
    HP = hp;
    percent = 1.0f;
    if (txtName) txtName->setText(name);
    if (avatar) avatar->setSprite(avatarSprite);
    if (HP_fill) HP_fill->setFillAmount(1.0f);
}

void BossInfo::updateUI(int hp) {
    // A bar set up with no health would divide by zero; it simply reads empty.
    percent = HP > 0 ? static_cast<float>(hp) / static_cast<float>(HP) : 0.0f;
    if (percent < 0.0f) percent = 0.0f;
    if (HP_fill) HP_fill->setFillAmount(percent);
}
