#include "play/world/ScoreEffect.h"

#include "play/world/NumberDisplay.h"

NumberDisplay* ScoreEffect::next() {
    if (txts.empty()) return nullptr;
    NumberDisplay* first = txts.front();
    txts.erase(txts.begin());
    txts.push_back(first);
    txtSave = first;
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
