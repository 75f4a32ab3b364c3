/*
 * Shows and hides bonus icons. Hero bonuses arrive through a signal connected in the constructor,
 * drop bonuses by direct call, and a watched video lights the three hero icons at start.
 */
#include "play/level/BonusIconControl.h"

#include "model/holder/DataHolder.h"
#include "platform/core/GameObject.h"
#include "play/run/LevelSignals.h"

BonusIconControl* BonusIconControl::current_ = nullptr;

namespace {
void showIf(bool wanted, GameObject* icon, bool visible) {
    // An unset flag leaves its icon as it was, so announcing one bonus does not hide another.
    if (wanted && icon) icon->setActive(visible);
}
} // namespace

BonusIconControl::BonusIconControl() {
    current_ = this;
    heroBonus_ = LevelSignals::get().heroBonusShown.connect(
        [this](bool hp, bool att, bool def, bool visible) { showHeroBonuses(hp, att, def, visible); });
}

BonusIconControl::~BonusIconControl() {
    // A newer row may have taken current_ already and must keep it.
    if (current_ == this) current_ = nullptr;
}

void BonusIconControl::showDropBonuses(bool coin, bool exp, bool material) {
    showIf(coin, parts_.coin, true);
    showIf(exp, parts_.exp, true);
    showIf(material, parts_.mar, true);
}

void BonusIconControl::showHeroBonuses(bool hp, bool att, bool def, bool visible) {
    showIf(hp, parts_.hp, visible);
    showIf(att, parts_.att, visible);
    showIf(def, parts_.def, visible);
}

void BonusIconControl::start() {
    if (!DataHolder::watchedVideoAddStat()) return;
    showHeroBonuses(true, true, true, true);
}
