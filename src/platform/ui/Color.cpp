/*
 * Converts colours between text and float channels. parse sends text starting with '#' to fromHex
 * and the rest to fromName; both answer nullopt rather than a fallback colour, so callers can tell
 * bad input from a real colour. toHex goes the other way, always writing alpha.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int toByte(float channel) {
    // Written as a negated comparison because every comparison with NaN is false.
    if (!(channel > 0.0f)) return 0; // NaN too
    // Clamped before scaling, so the result stays in 0..255. Halves round up: 0.5 gives 127.5,
    // then 128, written as 80.
    return static_cast<int>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for negative char values other than EOF.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    // Either length is even, which keeps text[i + 1] in range below.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "#FF8000" gives 255/255, 128/255 and 0.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> Color::fromName(std::string_view name) {
    static const std::array<std::pair<std::string_view, Color>, 11> named{{
        {"white", white()},
        {"black", black()},
        {"red", red()},
        {"green", green()},
        {"blue", blue()},
        {"yellow", yellow()},
        {"magenta", magenta()},
        {"cyan", cyan()},
        {"grey", grey()},
        {"gray", grey()},
        {"clear", clear()},
    }};
    for (const auto& [key, color] : named)
        if (equalsIgnoreCase(key, name)) return color;
    return std::nullopt;
}

std::optional<Color> Color::parse(std::string_view text) {
    // A malformed hex code is not retried as a name.
    if (!text.empty() && text.front() == '#') return fromHex(text);
    return fromName(text);
}

std::string Color::toHex() const {
    // '#', eight digits and the terminating null fill it exactly.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", toByte(r), toByte(g), toByte(b), toByte(a));
    return buffer;
}
