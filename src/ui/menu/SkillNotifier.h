#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The skills entry: one reason per skill that can be bought now with gold or ruby.
class SkillNotifier : public Notifier {
  public:
    static SkillNotifier* current();

    void setUI() override;
    // Brings every level condition up to date first, so a level gained in play counts.
    void start() override;
    // Set on creation, so a badge behind a closed screen is reached too.
    SkillNotifier() { current_.set(this); }
    ~SkillNotifier() override { current_.clear(this); }

  private:
    static Current<SkillNotifier> current_;
};
