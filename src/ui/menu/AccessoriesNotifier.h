#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The inventory entry: lit while a chest key is held or a free key waits.
class AccessoriesNotifier : public Notifier {
  public:
    static AccessoriesNotifier* current();

    void setUI() override;
    // 1 when any of the four keys is held or a free key waits; shared with the treasure badge.
    static int keyReasons();

  private:
    static Current<AccessoriesNotifier> current_;
};
