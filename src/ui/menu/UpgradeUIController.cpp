/*
 * Passes a redraw on to the upgrade rows in list order, skipping null entries.
 */
#include "ui/menu/UpgradeUIController.h"

#include "ui/menu/SubItemInUpgrade.h"

Current<UpgradeUIController> UpgradeUIController::current_;

void UpgradeUIController::setUI() {
    for (SubItemInUpgrade* row : parts_.subItemInUpgrades)
        if (row != nullptr) row->setUI();
}
