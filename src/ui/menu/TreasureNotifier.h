#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The treasure entry: the same rule as the inventory badge.
class TreasureNotifier : public Notifier {
  public:
    static TreasureNotifier* current();

    void setUI() override;

  private:
    static Current<TreasureNotifier> current_;
};
