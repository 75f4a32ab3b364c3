#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "play/world/ResourceImage.h"

// A non-negative number drawn with one sprite per digit (damage numbers, pickup values). Shown numbers
// hide themselves after showTime so reused displays do not pile up on screen.
class NumberDisplay : public Behaviour {
  public:
    static constexpr int maxValue = 99999;

    void setNumberWhite(int value) { draw(value, ResourceImage::numberWhite()); }
    void setNumberRed(int value) { draw(value, ResourceImage::numberRed()); }
    void setNumberGreen(int value) { draw(value, ResourceImage::numberGreen()); }
    void setNumberGold(int value) { draw(value, ResourceImage::numberGold()); }
    void setNumberPink(int value) { draw(value, ResourceImage::numberPink()); }

    // Activates the display; it hides again after showTime.
    void show();
    // The digits as one text, for logs and tests ("" when nothing is drawn).
    std::string shownText() const;
    // The digit sprites, most significant first; unused places are empty.
    const std::vector<std::string>& digits() const { return digits_; }

    void onEnable() override;

  private:
    static constexpr std::array<int, 5> placeValues = {1, 10, 100, 1000, 10000};

    void draw(int value, const ResourceImage::DigitSet& set);

    std::vector<std::string> digits_ = std::vector<std::string>(5);
    float showTime_ = 0.8f; // seconds a shown number stays up; 0 keeps it
};
