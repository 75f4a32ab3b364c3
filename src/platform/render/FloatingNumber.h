#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Color.h"

// A number shown over the world for a moment (damage, pickups): its digits, colour and how long it has
// been up. The picture floats it up and fades it out over its show time.
class FloatingNumber : public Behaviour {
  public:
    // The digits as one text ("" when nothing is shown).
    const std::string& shownText() const { return text_; }
    Color tint() const { return tint_; }
    // Game seconds since it was last shown.
    float age() const;
    // Seconds a shown number stays up; 0 keeps it.
    float showTime() const { return showTime_; }

  protected:
    void setShown(std::string text, Color tint);
    // Starts its time on screen again.
    void markShown();

  private:
    std::string text_;
    Color tint_ = Color::white();
    float showTime_ = 0.8f;
    float shownAt_ = 0.0f;
};
