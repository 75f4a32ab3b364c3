#pragma once
#include "ui/Notifier.h"
#include "ui/SceneInstance.h"

// The daily login gift tab: lit while a day of the calendar can be collected.
class DailyGiftNotifier : public Notifier {
  public:
    static DailyGiftNotifier* Instance();

    void setUI() override;

  private:
    static SceneInstance<DailyGiftNotifier> instance_;
};
