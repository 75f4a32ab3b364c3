/*
 * Hands out read-only references to shared tables of sprite names, one table per colour. The index
 * is the digit itself, so set[7] names the picture of a 7, and callers must keep it within 0 to 9.
 */
#pragma once
#include <array>
#include <string>

// The five ten-digit sprite sets the number displays draw from.
class ResourceImage {
  public:
    using DigitSet = std::array<std::string, 10>;

    static const DigitSet& numberWhite() { return numberWhite_; }
    static const DigitSet& numberRed() { return numberRed_; }
    static const DigitSet& numberGreen() { return numberGreen_; }
    static const DigitSet& numberGold() { return numberGold_; }
    static const DigitSet& numberPink() { return numberPink_; }

  private:
    static const DigitSet numberWhite_;
    static const DigitSet numberRed_;
    static const DigitSet numberGreen_;
    static const DigitSet numberGold_;
    static const DigitSet numberPink_;
};
