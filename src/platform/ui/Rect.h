#pragma once
#include <algorithm>

#include "platform/ui/Vec2.h"

// An axis-aligned rectangle in canvas pixels: (x, y) is the top-left corner, y grows downwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Left and top edges inside, right and bottom outside, so neighbouring rects never both claim a point.
    constexpr bool contains(const Vec2& p) const {
        return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
    }

    // The overlap; empty (zero size) when they do not meet.
    static Rect intersect(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.xMax(), b.xMax());
        const float bottom = std::min(a.yMax(), b.yMax());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }

    constexpr bool operator==(const Rect&) const = default;
};
