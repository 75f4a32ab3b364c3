#include "play/hero/ButtonTimeCountDown.h"

#include <charconv>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ButtonTimeCountDown::start() {
    timeCount_ = parts_.time;
    ratio_ = 0.0f;
    timeShow_ = 0.0f;
    if (parts_.img) parts_.img->setFillAmount(0.0f);
    if (parts_.txt) parts_.txt->setText("");
}

void ButtonTimeCountDown::restart() {
    timeCount_ = 0.0f;
    ratio_ = parts_.time > 0.0f ? 1.0f : 0.0f;
    show();
}

void ButtonTimeCountDown::update() {
    if (timeCount_ >= parts_.time) return;
    timeCount_ += Time::deltaTime();
    const float r = parts_.time - timeCount_;
    // A cool-down of no length is always ready.
    ratio_ = parts_.time > 0.0f ? r / parts_.time : 0.0f;
    if (r != timeShow_) {
        timeShow_ = r;
        if (parts_.txt) {
            // The same digits as "%.1f", without printf's cost every frame of a cool-down.
            char buf[32];
            const auto end =
                std::to_chars(buf, buf + sizeof buf, static_cast<double>(r), std::chars_format::fixed, 1).ptr;
            parts_.txt->setText(std::string(buf, end));
        }
    }
    if (ratio_ > 1.0f) ratio_ = 1.0f;
    if (ratio_ <= 0.0f) {
        ratio_ = 0.0f;
        if (parts_.txt) parts_.txt->setText("");
    }
    if (parts_.img) parts_.img->setFillAmount(ratio_);
}

void ButtonTimeCountDown::show() {
    if (parts_.img) parts_.img->setFillAmount(ratio_);
}
