#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class SubItemInUpgrade;

// The equipment upgrade screen: one row per equipment slot.
class UpgradeUIController : public Behaviour {
  public:
    // Found in the loaded scenes on first use.
    static UpgradeUIController* current() { return current_.find(); }

    struct Parts {
        std::vector<SubItemInUpgrade*> subItemInUpgrades;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Redraws every row (prices and affordability change with each attempt).
    void setUI();

  private:
    static Current<UpgradeUIController> current_;
    Parts parts_;
};
