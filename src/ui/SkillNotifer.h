#pragma once
#include "ui/Notifier.h"
#include "ui/SceneInstance.h"

// The skills entry: one reason per skill that can be bought now with gold or ruby.
class SkillNotifer : public Notifier {
  public:
    static SkillNotifer* Instance();

    void setUI() override;
    // Brings every level condition up to date first, so a level gained in play counts.
    void start() override;
    // Set on creation, so a badge behind a closed screen is reached too.
    SkillNotifer() { instance_.set(this); }
    ~SkillNotifer() override { instance_.clear(this); }

  private:
    static SceneInstance<SkillNotifer> instance_;
};
