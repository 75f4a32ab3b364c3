#include "ui/menu/UpgradeUIController.h"

#include "ui/menu/SubItemInUpgrade.h"

Current<UpgradeUIController> UpgradeUIController::instance_;

void UpgradeUIController::SetUI() {
    for (SubItemInUpgrade* row : subItemInUpgrades)
        if (row != nullptr) row->setUI();
}
