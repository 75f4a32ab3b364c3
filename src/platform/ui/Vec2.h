/*
 * A pair of floats with component-wise arithmetic, used for points, sizes, scales and normalized
 * positions alike.
 */
#pragma once
#include <cmath>

// A point, size or offset on the UI canvas, in canvas pixels (x right, y down).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }
    static constexpr Vec2 half() { return {0.5f, 0.5f}; }
    // Component by component.
    static constexpr Vec2 scale(const Vec2& a, const Vec2& b) { return {a.x * b.x, a.y * b.y}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    // There is no check for zero, so callers must make sure that k is not 0.
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(const Vec2& o) { return *this = *this + o; }
    constexpr Vec2& operator-=(const Vec2& o) { return *this = *this - o; }
    // Compares exactly, with no tolerance, and a NaN component makes two values unequal.
    // ScrollRect::moveTo relies on this to detect that nothing moved.
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float k, const Vec2& v) {
    return v * k;
}
