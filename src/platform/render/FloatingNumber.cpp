/*
 * Keeps a number's text and tint apart from its start time, so setShown alone does not restart its
 * age.
 */
#include "platform/render/FloatingNumber.h"

#include <utility>

#include "platform/core/Time.h"

float FloatingNumber::age() const {
    return Time::time() - shownAt_;
}

void FloatingNumber::setShown(std::string text, Color tint) {
    text_ = std::move(text);
    tint_ = tint;
}

void FloatingNumber::markShown() {
    shownAt_ = Time::time();
}
