#include "play/world/ResourceImage.h"

namespace {
ResourceImage::DigitSet digits(const char* colour) {
    ResourceImage::DigitSet set;
    for (int i = 0; i < 10; ++i)
        set[i] = std::string("number/") + colour + "/" + std::to_string(i);
    return set;
}
} // namespace

const ResourceImage::DigitSet ResourceImage::numberWhite = digits("white");
const ResourceImage::DigitSet ResourceImage::numberRed = digits("red");
const ResourceImage::DigitSet ResourceImage::numberGreen = digits("green");
const ResourceImage::DigitSet ResourceImage::numberGold = digits("gold");
const ResourceImage::DigitSet ResourceImage::numberPink = digits("pink");
