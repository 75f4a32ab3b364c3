/*
 * Holds a number within a range and mirrors it onto an optional fill image and handle. Changes of
 * range, rounding mode, normalized value or press point all end in assign, which clamps, stores
 * and redraws; setValue adds the signal when the stored value differs.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

Slider::Slider(float minValue, float maxValue, float value) {
    // The range must come first: with 10, 20, 15, setting the value first would clamp 15 to the
    // default maximum of 1.
    setRange(minValue, maxValue);
    setValueWithoutNotify(value);
}

void Slider::setRange(float minValue, float maxValue) {
    if (std::isnan(minValue)) minValue = minValue_;
    if (std::isnan(maxValue)) maxValue = maxValue_;
    minValue_ = std::min(minValue, maxValue);
    maxValue_ = std::max(minValue, maxValue);
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    setValue(value_);
}

float Slider::clampValue(float value) const {
    const float v = std::clamp(value, minValue_, maxValue_);
    if (!wholeNumbers_) return v;
    const float lo = std::ceil(minValue_);
    const float hi = std::floor(maxValue_);
    // A range with no whole number inside keeps the lower bound.
    if (lo > hi) return minValue_;
    // Rounding can leave the range, hence the second clamp: in 0.5 to 2.7, a value of 2.7 rounds
    // to 3 and is brought back to 2.
    return std::clamp(std::round(v), lo, hi);
}

bool Slider::assign(float value) {
    if (std::isnan(value)) return false;
    const float v = clampValue(value);
    const bool moved = v != value_;
    value_ = v;
    // Redraws even when the value stays the same, because its place may not: 5 sits at 0.5 in a
    // range of 0 to 10 but at 0.25 in 0 to 20.
    showValue();
    return moved;
}

void Slider::setValue(float value) {
    if (assign(value)) onValueChanged.emit(value_);
}

void Slider::setValueWithoutNotify(float value) {
    assign(value);
}

float Slider::normalizedValue() const {
    const float span = maxValue_ - minValue_;
    return span > 0.0f ? (value_ - minValue_) / span : 0.0f;
}

void Slider::setNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return;
    setValue(minValue_ + std::clamp(normalized, 0.0f, 1.0f) * (maxValue_ - minValue_));
}

bool Slider::setValueFromPoint(Vec2 canvasPoint) {
    if (!isUsable()) return false;
    const Rect r = RectTransform::rectOf(gameObject());
    // Written as a negation so that a NaN width is refused along with zero and negative ones.
    if (!(r.width > 0.0f)) return false;
    // On a bar at x 100, width 200, a point at x 150 gives 0.25. Points beyond the ends are
    // clamped, and the result is true even if the value did not change.
    setNormalizedValue((canvasPoint.x - r.x) / r.width);
    return true;
}

void Slider::setFillImage(Image* fill) {
    fill_ = fill;
    showValue();
}

void Slider::setHandle(RectTransform* handle) {
    handle_ = handle;
    showValue();
}

void Slider::showValue() {
    const float n = normalizedValue();
    if (Image* fill = fill_.get()) fill->setFillAmount(n);
    if (RectTransform* handle = handle_.get()) {
        handle->setAnchorMin({n, handle->anchorMin().y});
        handle->setAnchorMax({n, handle->anchorMax().y});
        // The pivot travels with it, so the handle stays on the bar at both ends.
        handle->setPivot({n, handle->pivot().y});
    }
}
