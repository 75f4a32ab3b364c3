#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

// An offer popup of the menu (the starter pack, the upgrade offer): closes itself once a purchase made
// while it is shown has been paid.
class OfferPanel : public Behaviour {
  public:
    void onEnable() override;
    void onDisable() override { paid_.reset(); }
    void close();

  private:
    Connection paid_;
};
