/*
 * Adds what the level pays to its running totals, saturating each sum through addClamped().
 */
#include "play/run/LevelRun.h"

#include "model/data/SafeMath.h"

void LevelRun::addCoin(int value) {
    earnedCoin_ = addClamped(earnedCoin_, value);
}
void LevelRun::addExp(int value) {
    earnedExp_ = addClamped(earnedExp_, value);
}
void LevelRun::addRuby(int value) {
    earnedRuby_ = addClamped(earnedRuby_, value);
}

void LevelRun::addMaterial(int code, int count) {
    // Codes 1 to 12 fill slots 0 to 11; 0 or 13 would index outside the array.
    if (code < 1 || code > materialKinds) return;
    int& slot = materials_[static_cast<std::size_t>(code - 1)];
    slot = addClamped(slot, count);
}
