#include "play/hero/ButtonTimeCountDown.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ButtonTimeCountDown::start() {
    timeCount = time;
    ratio = 0.0f;
    timeShow = 0.0f;
    if (img) img->setFillAmount(0.0f);
    if (txt) txt->setText("");
}

void ButtonTimeCountDown::restart() {
    timeCount = 0.0f;
    ratio = time > 0.0f ? 1.0f : 0.0f;
    show();
}

void ButtonTimeCountDown::update() {
    if (timeCount >= time) return;
    timeCount += Time::deltaTime();
    const float r = time - timeCount;
    // A cool-down of no length is always ready.
    ratio = time > 0.0f ? r / time : 0.0f;
    if (r != timeShow) {
        timeShow = r;
        if (txt) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(r));
            txt->setText(buf);
        }
    }
    if (ratio > 1.0f) ratio = 1.0f;
    if (ratio <= 0.0f) {
        ratio = 0.0f;
        if (txt) txt->setText("");
    }
    if (img) img->setFillAmount(ratio);
}

void ButtonTimeCountDown::show() {
    if (img) img->setFillAmount(ratio);
}
