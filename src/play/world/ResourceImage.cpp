/*
 * Builds the digit tables once, during static initialisation, so another file's static initialiser
 * cannot count on them being filled. Digit 7 in red becomes "number/red/7"; the digit must stay
 * last, because NumberDisplay reads it back.
 */
#include "play/world/ResourceImage.h"

namespace {
ResourceImage::DigitSet digits(const char* colour) {
    ResourceImage::DigitSet set;
    for (int i = 0; i < 10; ++i)
        set[i] = std::string("number/") + colour + "/" + std::to_string(i);
    return set;
}
} // namespace

const ResourceImage::DigitSet ResourceImage::numberWhite_ = digits("white");
const ResourceImage::DigitSet ResourceImage::numberRed_ = digits("red");
const ResourceImage::DigitSet ResourceImage::numberGreen_ = digits("green");
const ResourceImage::DigitSet ResourceImage::numberGold_ = digits("gold");
const ResourceImage::DigitSet ResourceImage::numberPink_ = digits("pink");
