#pragma once

// Axes a body may not move along (or turn about); combine with |.
enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePositionX | FreezePositionY | FreezeRotation,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// True when every axis of `which` is frozen in `set`.
constexpr bool hasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D which) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(which)) == static_cast<unsigned>(which);
}
