#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

// What the front-end draws on a canvas (Text, Image). Disabling the component hides it, like hiding the
// object. A raycast target catches presses over its rect, so what is drawn on top also blocks presses
// to what lies under it.
class Graphic : public Behaviour {
  public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // In canvas pixels.
    Rect rect() const;

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  private:
    Color color_ = Color::white();
    bool raycastTarget_;
};
