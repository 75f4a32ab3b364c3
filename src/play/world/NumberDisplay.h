#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/render/FloatingNumber.h"
#include "platform/ui/Color.h"
#include "play/world/ResourceImage.h"

// A non-negative number drawn with one sprite per digit (damage numbers, pickup values). Shown numbers
// hide themselves after showTime so reused displays do not pile up on screen.
class NumberDisplay : public FloatingNumber {
  public:
    static constexpr int maxValue = 99999;

    void setNumberWhite(int value) { draw(value, ResourceImage::numberWhite(), Color::white()); }
    void setNumberRed(int value) { draw(value, ResourceImage::numberRed(), {1.0f, 0.25f, 0.2f, 1}); }
    void setNumberGreen(int value) { draw(value, ResourceImage::numberGreen(), {0.35f, 1.0f, 0.4f, 1}); }
    void setNumberGold(int value) { draw(value, ResourceImage::numberGold(), {1.0f, 0.82f, 0.2f, 1}); }
    void setNumberPink(int value) { draw(value, ResourceImage::numberPink(), {1.0f, 0.5f, 0.85f, 1}); }

    // Activates the display; it hides again after showTime.
    void show();
    // The digit sprites, most significant first; unused places are empty.
    const std::vector<std::string>& digits() const { return digits_; }

    void onEnable() override;

  private:
    static constexpr std::array<int, 5> placeValues = {1, 10, 100, 1000, 10000};

    void draw(int value, const ResourceImage::DigitSet& set, Color tint);

    std::vector<std::string> digits_ = std::vector<std::string>(5);
};
