#include "play/level/BonusIconControl.h"

#include "model/holder/DataHolder.h"
#include "platform/core/GameObject.h"

BonusIconControl* BonusIconControl::current_ = nullptr;

BonusIconControl::BonusIconControl() {
    current_ = this;
}

BonusIconControl::~BonusIconControl() {
    if (current_ == this) current_ = nullptr;
}

void BonusIconControl::start() {
    if (!DataHolder::watchedVideoAddStat()) return;
    for (GameObject* icon : {att, def, hp})
        if (icon) icon->setActive(true);
}
