/*
 * Shows hit values on a fixed set of labels used in turn, white for ordinary and red for one-hit
 * values.
 */
#include "enemies/ScoreEffect.h"

#include "enemies/Set_number_show.h"

// Moves the front label to the back: A, B, C becomes B, C, A, so the longest-unused one is taken.
Set_number_show* ScoreEffect::next() {
    if (txts.empty()) return nullptr;
    Set_number_show* first = txts.front();
    txts.erase(txts.begin());
    txts.push_back(first);
    txtSave = first;
    return first;
}

void ScoreEffect::showEffect(int value) {
    if (Set_number_show* t = next()) {
        t->setNumberWhite(value);
        t->show();
    }
}

void ScoreEffect::showEffectOneHit(int value) {
    if (Set_number_show* t = next()) {
        t->setNumberRed(value);
        t->show();
    }
}
