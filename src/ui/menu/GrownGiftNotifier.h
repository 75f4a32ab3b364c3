#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The growth gift tab: lit as soon as a growth gift can be collected.
class GrownGiftNotifier : public Notifier {
  public:
    static GrownGiftNotifier* current();

    void setUI() override;
    static bool canCollect();

  private:
    static Current<GrownGiftNotifier> current_;
};
