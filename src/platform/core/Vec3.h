/*
 * Supplies a three-float value type whose arithmetic works component by component; the compound
 * assignments are built on the plain operators.
 */
#pragma once
#include <cmath>

// A point or a direction in world units; z only orders drawing.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
    // Component by component.
    static constexpr Vec3 scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // z counts here as well: points with equal x and y but z 0 and 5 are 5 apart.
    static float distance(const Vec3& a, const Vec3& b) { return (a - b).magnitude(); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    // Divides without a check, so the caller must rule out a `k` of 0.
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    constexpr Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float k) { return *this = *this * k; }
    // Compares the floats exactly, with no tolerance, and gives `!=` too.
    constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator*(float k, const Vec3& v) {
    return v * k;
}
