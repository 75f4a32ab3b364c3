/*
 * Sends each hit to the display used longest ago: with A, B and C in the ring, the fourth hit
 * takes A again, even if it is still showing.
 */
#include "play/world/ScoreEffect.h"

#include "play/world/NumberDisplay.h"

NumberDisplay* ScoreEffect::next() {
    if (txts_.empty()) return nullptr;
    NumberDisplay* first = txts_.front();
    txts_.erase(txts_.begin());
    txts_.push_back(first);
    txtSave_ = first;
    return first;
}

void ScoreEffect::showEffect(int value) {
    if (NumberDisplay* t = next()) {
        t->setNumberWhite(value);
        t->show();
    }
}

void ScoreEffect::showEffectOneHit(int value) {
    if (NumberDisplay* t = next()) {
        t->setNumberRed(value);
        t->show();
    }
}
