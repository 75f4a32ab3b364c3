#pragma once
#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"

// Where a widget sits inside its parent's rect. Fractions are of the parent's rect, (0,0) its top-left
// corner and (1,1) its bottom-right:
//   the anchors mark a box in the parent (anchorMin == anchorMax is a point, 0..1 on an axis stretches);
//   the widget's size is that box's size plus sizeDelta;
//   its pivot (a fraction of its own size) sits at the anchor box's point at the pivot fraction, moved by
//   anchoredPosition pixels.
struct RectTransformData {
    Vec2 anchorMin = Vec2::half();
    Vec2 anchorMax = Vec2::half();
    Vec2 pivot = Vec2::half();
    Vec2 anchoredPosition = Vec2::zero();
    Vec2 sizeDelta = {100.0f, 100.0f};

    // A fixed box at (x, y) from the parent's top-left corner, pivot at its centre.
    static RectTransformData at(float x, float y, float width, float height);
    // The same box given by its centre (cx, cy) from the parent's top-left corner.
    static RectTransformData centeredAt(float cx, float cy, float width, float height);
    // Fills the parent, less the margins.
    static RectTransformData stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // A fixed box centred in the parent, moved by offset.
    static RectTransformData centered(float width, float height, Vec2 offset = Vec2::zero());
    // A fixed box whose point `anchor` (as a fraction of itself) sits on the same fraction of the parent,
    // moved by offset: anchored({1, 0}, ...) keeps it in the parent's top-right corner.
    static RectTransformData anchored(Vec2 anchor, Vec2 size, Vec2 offset = Vec2::zero());

    // The box inside a parent rect, both in the same pixel space.
    Rect resolve(const Rect& parent) const;
    // Where its pivot lands inside that parent rect.
    Vec2 pivotPoint(const Rect& parent) const;
};
