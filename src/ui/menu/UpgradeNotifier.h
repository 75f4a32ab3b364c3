#pragma once
#include <array>

#include "model/items/MainItemType.h"
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The upgrade entry: one reason per worn armor, glover, shoe or pants piece that can be upgraded now.
class UpgradeNotifier : public Notifier {
  public:
    static UpgradeNotifier* current();

    void setUI() override;
    // Set on creation, so a badge behind a closed screen is reached too.
    UpgradeNotifier() { current_.set(this); }
    ~UpgradeNotifier() override { current_.clear(this); }

  private:
    // Rings and amulets never light it.
    static constexpr std::array<MainItemType, 4> types{MainItemType::ARMOR, MainItemType::GLOVER,
                                                       MainItemType::SHOE, MainItemType::PANTS};
    static Current<UpgradeNotifier> current_;
};
