/*
 * Refreshes the treasure badge by passing the key reasons counted by AccessoriesNotifier on to
 * showCount.
 */
#include "ui/menu/TreasureNotifier.h"

#include "ui/menu/AccessoriesNotifier.h"

Current<TreasureNotifier> TreasureNotifier::current_;

TreasureNotifier* TreasureNotifier::current() {
    return current_.find();
}

void TreasureNotifier::setUI() {
    int counter = 0;
    counter = AccessoriesNotifier::keyReasons();
    showCount(counter);
}
