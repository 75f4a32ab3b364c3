#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The daily login gift tab: lit while a day of the calendar can be collected.
class DailyGiftNotifier : public Notifier {
  public:
    static DailyGiftNotifier* current();

    void setUI() override;

  private:
    static Current<DailyGiftNotifier> current_;
};
