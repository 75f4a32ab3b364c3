#pragma once
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

// A sprite by name ("item/ARMOR-TITAN-GREEN", "icon/gold"), tinted by its colour; the front-end draws the
// name. fillAmount shows part of it (bars, cool-downs): 1 whole, 0 nothing. An empty name is a plain
// rectangle of the colour.
class Image : public Graphic {
  public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() : Graphic(true) {}
    explicit Image(std::string sprite) : Graphic(true), sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }

  private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
};
