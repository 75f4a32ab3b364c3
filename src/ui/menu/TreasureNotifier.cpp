#include "ui/menu/TreasureNotifier.h"

#include "ui/menu/AccessoriesNotifier.h"

Current<TreasureNotifier> TreasureNotifier::instance_;

TreasureNotifier* TreasureNotifier::Instance() {
    return instance_.find();
}

void TreasureNotifier::setUI() {
    counter = 0;
    counter = AccessoriesNotifier::keyReasons();
    showRedNote();
}
