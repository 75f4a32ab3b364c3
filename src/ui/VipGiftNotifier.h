#pragma once
#include "ui/Notifier.h"
#include "ui/SceneInstance.h"

// The VIP gift tab: lit while the current VIP tier has a gift to collect.
class VipGiftNotifier : public Notifier {
  public:
    static VipGiftNotifier* Instance();

    void setUI() override;

  private:
    static SceneInstance<VipGiftNotifier> instance_;
};
