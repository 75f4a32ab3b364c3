#pragma once
#include <optional>
#include <string>
#include <string_view>

// RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nothing for anything else.
    static std::optional<Color> fromHex(std::string_view text);
    // white, black, red, green, blue, yellow, magenta, cyan, grey/gray, clear (any case).
    static std::optional<Color> fromName(std::string_view name);
    // A hex code or a name, as rich-text tags write them.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // "#RRGGBBAA", channels rounded to bytes.
    std::string toHex() const;

    constexpr bool operator==(const Color&) const = default;
};
