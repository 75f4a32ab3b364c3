/*
 * Redraws the upgrade rows in list order, passing over empty slots.
 */
#include "ui/UpgradeUIController.h"

#include "ui/SubItemInUpgrade.h"

SceneInstance<UpgradeUIController> UpgradeUIController::instance_;

void UpgradeUIController::SetUI() {
    for (SubItemInUpgrade* row : subItemInUpgrades)
        if (row != nullptr) row->setUI();
}
