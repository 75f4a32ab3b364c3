/*
 * Splits a number into digit sprites and shows them for showTime, or until hidden elsewhere if
 * that is not positive.
 */
#include "enemies/Set_number_show.h"

#include <algorithm>

#include "platform/core/GameObject.h"

void Set_number_show::draw(int value, const ResourceImage::DigitSet& set) {
    const int v = std::clamp(value, 0, maxValue);
    for (std::string& digit : Num)
        digit.clear();
    // Starts at 1 so that zero still gets a digit. With mod_ beginning 1, 10, 100, the value 250
    // gives length 3 and digits 2, 5, 0.
    lengt_ = 1;
    while (lengt_ < static_cast<int>(mod_.size()) && v >= mod_[lengt_])
        ++lengt_;
    phan_du = v;
    for (vitri = 0; vitri < lengt_ && vitri < static_cast<int>(Num.size()); ++vitri) {
        const int place = mod_[lengt_ - 1 - vitri];
        phan_nguyen = phan_du / place;
        phan_du %= place;
        Num[vitri] = set[phan_nguyen];
    }
}

std::string Set_number_show::shownText() const {
    std::string text;
    for (const std::string& sprite : Num) {
        if (sprite.empty()) continue;
        // Relies on each sprite name ending in its digit.
        text += sprite.back();
    }
    return text;
}

void Set_number_show::show() {
    GameObject& obj = gameObject();
    if (obj.activeSelf()) {
        // Shown again while up: restart its time.
        cancelInvoke();
        if (showTime > 0.0f && isActiveAndEnabled()) invoke([&obj] { obj.setActive(false); }, showTime);
        return;
    }
    // Activating the object leads to onEnable(), which starts the timer, so none is started here.
    obj.setActive(true);
}

void Set_number_show::onEnable() {
    if (showTime > 0.0f) {
        GameObject* obj = &gameObject();
        invoke([obj] { obj->setActive(false); }, showTime);
    }
}
