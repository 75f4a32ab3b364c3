#pragma once
#include "ui/Notifier.h"
#include "ui/SceneInstance.h"

// The treasure entry: the same rule as the inventory badge.
class TreasureNotifier : public Notifier {
  public:
    static TreasureNotifier* Instance();

    void setUI() override;

  private:
    static SceneInstance<TreasureNotifier> instance_;
};
