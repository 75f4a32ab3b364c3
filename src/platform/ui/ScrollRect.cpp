/*
 * Turns scroll requests into moves of the content's anchoredPosition. Each request reads both axes
 * as an offset and an overflow in canvas pixels, works out the offsets it wants and hands them to
 * moveTo, which clamps, converts units and raises onValueChanged. No scroll position is stored: it
 * is measured from the content and viewport rects each time, so a change of layout shows at the
 * next read.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

void ScrollRect::setContent(RectTransform* content) {
    content_ = content;
}

Rect ScrollRect::viewportRect() const {
    if (const RectTransform* view = viewport_.get()) return view->rect();
    return RectTransform::rectOf(gameObject());
}

ScrollRect::Axis ScrollRect::axis(int which) const {
    const RectTransform* content = content_.get();
    if (!content) return {0.0f, 0.0f};
    const Rect c = content->rect();
    const Rect v = viewportRect();
    // With the viewport at x 100, width 200, and the content at x 70, width 500, this gives offset
    // 30 and overflow 300, a normalized x of 0.1.
    if (which == 0) return {v.x - c.x, std::max(0.0f, c.width - v.width)};
    return {v.y - c.y, std::max(0.0f, c.height - v.height)};
}

Vec2 ScrollRect::normalizedPosition() const {
    const auto normalized = [](Axis a) {
        return a.overflow > 0.0f ? std::clamp(a.offset / a.overflow, 0.0f, 1.0f) : 0.0f;
    };
    return {normalized(axis(0)), normalized(axis(1))};
}

void ScrollRect::setNormalizedPosition(Vec2 normalized) {
    const Axis x = axis(0);
    const Axis y = axis(1);
    const auto offset = [](Axis a, float n) {
        // std::clamp would let a NaN through into the position, so a NaN keeps the axis where it
        // is.
        return std::isnan(n) ? a.offset : std::clamp(n, 0.0f, 1.0f) * a.overflow;
    };
    moveTo(
        {horizontal_ ? offset(x, normalized.x) : x.offset, vertical_ ? offset(y, normalized.y) : y.offset});
}

void ScrollRect::scrollBy(Vec2 delta) {
    const Axis x = axis(0);
    const Axis y = axis(1);
    // Content moving right by delta means its start falls behind the viewport's start by less.
    moveTo({horizontal_ && !std::isnan(delta.x) ? x.offset - delta.x : x.offset,
            vertical_ && !std::isnan(delta.y) ? y.offset - delta.y : y.offset});
}

void ScrollRect::clampToLimits() {
    const Axis x = axis(0);
    const Axis y = axis(1);
    // These are the current offsets, yet moveTo still clamps them, so a content past its limits is
    // pulled back.
    moveTo({x.offset, y.offset});
}

void ScrollRect::moveTo(Vec2 offsets) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Axis x = axis(0);
    const Axis y = axis(1);
    // An axis that does not scroll is left where the layout put it.
    const Vec2 wanted = {horizontal_ ? std::clamp(offsets.x, 0.0f, x.overflow) : x.offset,
                         vertical_ ? std::clamp(offsets.y, 0.0f, y.overflow) : y.offset};
    // Canvas pixels to the content's own position units (its parent may be scaled).
    const Transform* parent = content->transform().parent();
    // With offset 30, wanted 50 and a scale of 2, the content moves by -10 of its own units. An
    // axis with zero scale stays put, which avoids a division by zero.
    const Vec2 scale = parent ? RectTransform::canvasScaleOf(parent->gameObject()) : Vec2::one();
    Vec2 moved = Vec2::zero();
    if (scale.x != 0.0f) moved.x = (x.offset - wanted.x) / scale.x;
    if (scale.y != 0.0f) moved.y = (y.offset - wanted.y) / scale.y;
    // clampToLimits runs every late update, so without this check listeners would be called each
    // frame.
    if (moved == Vec2::zero()) return;
    content->setAnchoredPosition(content->anchoredPosition() + moved);
    onValueChanged.emit(normalizedPosition());
}
