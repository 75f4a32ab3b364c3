#include "ui/menu/UpgradeUIController.h"

#include "ui/menu/SubItemInUpgrade.h"

Current<UpgradeUIController> UpgradeUIController::current_;

void UpgradeUIController::SetUI() {
    for (SubItemInUpgrade* row : subItemInUpgrades)
        if (row != nullptr) row->setUI();
}
