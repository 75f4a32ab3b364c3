/*
 * Splits a value into digit sprites and keeps the display up for a limited time. Showing a hidden
 * display leaves its timer to onEnable, while showing a visible one restarts the timer in place.
 */
#include "play/world/NumberDisplay.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

// For 407 the length comes out as 3, and the places 100, 10 and 1 give 4, 0 and 7. Zero keeps
// length 1 and draws one 0; negative values are drawn as 0 too.
void NumberDisplay::draw(int value, const ResourceImage::DigitSet& set, Color tint) {
    const int v = std::clamp(value, 0, maxValue);
    for (std::string& digit : digits_)
        digit.clear();
    int length = 1;
    while (length < static_cast<int>(placeValues.size()) && v >= placeValues[length])
        ++length;
    int rest = v;
    for (int position = 0; position < length && position < static_cast<int>(digits_.size()); ++position) {
        const int place = placeValues[length - 1 - position];
        digits_[position] = set[rest / place];
        rest %= place;
    }
    std::string text;
    for (const std::string& sprite : digits_)
        if (!sprite.empty()) text += sprite.back();
    setShown(std::move(text), tint);
}

void NumberDisplay::show() {
    GameObject& obj = gameObject();
    markShown();
    if (obj.activeSelf()) {
        // Shown again while up: restart its time.
        cancelInvoke();
        if (showTime() > 0.0f && isActiveAndEnabled()) invoke([&obj] { obj.setActive(false); }, showTime());
        return;
    }
    obj.setActive(true);
}

void NumberDisplay::onEnable() {
    markShown();
    if (showTime() > 0.0f) {
        GameObject* obj = &gameObject();
        invoke([obj] { obj->setActive(false); }, showTime());
    }
}
