#pragma once
#include <array>
#include <string>

// The five ten-digit sprite sets the number displays draw from.
class ResourceImage {
  public:
    using DigitSet = std::array<std::string, 10>;

    static const DigitSet numberWhite;
    static const DigitSet numberRed;
    static const DigitSet numberGreen;
    static const DigitSet numberGold;
    static const DigitSet numberPink;
};
