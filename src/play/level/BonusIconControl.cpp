#include "play/level/BonusIconControl.h"

#include "model/data/DataHolder.h"
#include "platform/core/GameObject.h"

BonusIconControl* BonusIconControl::ins = nullptr;

BonusIconControl::BonusIconControl() {
    ins = this;
}

BonusIconControl::~BonusIconControl() {
    if (ins == this) ins = nullptr;
}

void BonusIconControl::start() {
    if (!DataHolder::watchedVideoAddStat) return;
    for (GameObject* icon : {att, def, hp})
        if (icon) icon->setActive(true);
}
