#include "platform/ui/Image.h"

#include <algorithm>

void Image::setFillAmount(float amount) {
    // A bar fed 0/0 (no next level yet) must not draw garbage.
    fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}
