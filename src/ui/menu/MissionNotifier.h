#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The missions entry: one reason per daily mission and per achievement whose gift can be claimed now.
// While it exists the mission and achievement records redraw it on every report and claim.
class MissionNotifier : public Notifier {
  public:
    static MissionNotifier* current();

    void setUI() override;
    // Set on creation; while it exists the records redraw it.
    MissionNotifier();
    ~MissionNotifier() override;

  private:
    static Current<MissionNotifier> current_;
};
