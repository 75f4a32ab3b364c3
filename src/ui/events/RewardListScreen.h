#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class RewardRow;
class RectTransform;

// A list of gifts to claim (the daily missions, the achievements). Each opening puts the view back at its
// start and lists the claimable rows first; the rest keep their order.
class RewardListScreen : public Behaviour {
  public:
    // The list's horizontal resting place.
    static constexpr float restX = 600.0f;
    static constexpr float slotHeight = 100.0f;

    struct Parts {
        RectTransform* content = nullptr;
        std::vector<RewardRow*> slots;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void redrawAll();
    void onEnable() override;

  private:
    Parts parts_;
};
