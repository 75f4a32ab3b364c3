/*
 * Takes its count from AccessoriesNotifier::keyReasons, so a change to that rule changes this
 * badge too.
 */
#include "ui/TreasureNotifier.h"

#include "ui/AccessoriesNotifier.h"

SceneInstance<TreasureNotifier> TreasureNotifier::instance_;

TreasureNotifier* TreasureNotifier::Instance() {
    return instance_.find();
}

void TreasureNotifier::setUI() {
    counter = 0;
    counter = AccessoriesNotifier::keyReasons();
    showRedNote();
}
