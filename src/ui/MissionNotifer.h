#pragma once
#include "ui/Notifier.h"
#include "ui/SceneInstance.h"

// The missions entry: one reason per daily mission and per achievement whose gift can be claimed now.
// While it exists the mission and achievement records redraw it on every report and claim.
class MissionNotifer : public Notifier {
  public:
    static MissionNotifer* Instance();

    void setUI() override;
    // Set on creation; while it exists the records redraw it.
    MissionNotifer();
    ~MissionNotifer() override;

  private:
    static SceneInstance<MissionNotifer> instance_;
};
