#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The VIP gift tab: lit while the current VIP tier has a gift to collect.
class VipGiftNotifier : public Notifier {
  public:
    static VipGiftNotifier* current();

    void setUI() override;

  private:
    static Current<VipGiftNotifier> current_;
};
