#pragma once
#include "ui/Notifier.h"
#include "ui/SceneInstance.h"

// The growth gift tab: lit as soon as a growth gift can be collected.
class GrownGiftNotifier : public Notifier {
  public:
    static GrownGiftNotifier* Instance();

    void setUI() override;
    static bool canCollect();

  private:
    static SceneInstance<GrownGiftNotifier> instance_;
};
