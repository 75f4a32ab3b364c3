/*
 * Builds layouts for common placements and resolves them against a parent rect. The factories only
 * fill in anchors, pivot, position and size; resolve later sizes the box and hangs it from the
 * point that pivotPoint finds.
 */
#include "platform/ui/RectTransformData.h"

#include <algorithm>

RectTransformData RectTransformData::at(float x, float y, float width, float height) {
    // at(10, 20, 100, 50) has its centre at (60, 45).
    return centeredAt(x + width * 0.5f, y + height * 0.5f, width, height);
}

RectTransformData RectTransformData::centeredAt(float cx, float cy, float width, float height) {
    RectTransformData d;
    // Both anchors on the parent's top-left corner make anchoredPosition count from there.
    d.anchorMin = d.anchorMax = Vec2::zero();
    d.pivot = Vec2::half();
    d.anchoredPosition = {cx, cy};
    d.sizeDelta = {width, height};
    return d;
}

RectTransformData RectTransformData::stretch(float left, float top, float right, float bottom) {
    RectTransformData d;
    d.anchorMin = Vec2::zero();
    d.anchorMax = Vec2::one();
    d.pivot = Vec2::half();
    // Uneven margins shift the centre by half their difference. With left 10, right 30 and a
    // parent 200 wide, the shift is -10 and the width 160, so the box spans 10..170.
    d.anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
    d.sizeDelta = {-(left + right), -(top + bottom)};
    return d;
}

RectTransformData RectTransformData::centered(float width, float height, Vec2 offset) {
    return anchored(Vec2::half(), {width, height}, offset);
}

RectTransformData RectTransformData::anchored(Vec2 anchor, Vec2 size, Vec2 offset) {
    RectTransformData d;
    d.anchorMin = d.anchorMax = d.pivot = anchor;
    d.anchoredPosition = offset;
    d.sizeDelta = size;
    return d;
}

Vec2 RectTransformData::pivotPoint(const Rect& parent) const {
    const Vec2 boxMin = parent.position() + Vec2::scale(anchorMin, parent.size());
    const Vec2 boxMax = parent.position() + Vec2::scale(anchorMax, parent.size());
    // With point anchors the box has no extent, so the pivot fraction adds nothing here.
    return boxMin + Vec2::scale(boxMax - boxMin, pivot) + anchoredPosition;
}

Rect RectTransformData::resolve(const Rect& parent) const {
    const Vec2 boxSize = Vec2::scale(anchorMax - anchorMin, parent.size());
    // Margins wider than the parent leave nothing rather than a box turned inside out.
    const Vec2 size = {std::max(0.0f, boxSize.x + sizeDelta.x), std::max(0.0f, boxSize.y + sizeDelta.y)};
    // The pivot point does not depend on the size, so a box clamped to zero collapses onto its
    // pivot.
    const Vec2 topLeft = pivotPoint(parent) - Vec2::scale(pivot, size);
    return {topLeft.x, topLeft.y, size.x, size.y};
}
