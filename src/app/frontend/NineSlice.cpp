/*
 * Cuts a picture into nine parts by its insets and places them in a box, so that corners keep
 * their proportions while the edges and the middle stretch. fit gives the scale for the insets
 * that pieces takes as k, and parse reads the insets from text.
 */
#include "app/frontend/NineSlice.h"

#include <algorithm>
#include <cstdlib>

float NineSlice::fit(const Rect& box) const {
    float k = 1.0f;
    // Insets of 20 and 20 in a box 30 wide give 0.75, so the corners shrink to 15 each and meet
    // without overlapping. The scale never exceeds 1.
    if (left + right > 0) k = std::min(k, box.width / (left + right));
    if (top + bottom > 0) k = std::min(k, box.height / (top + bottom));
    return std::max(0.0f, k);
}

std::array<NineSlice::Piece, 9> NineSlice::pieces(float pictureWidth, float pictureHeight, const Rect& box,
                                                  float k, int& count) const {
    const float sx[4] = {0, left, pictureWidth - right, pictureWidth};
    const float sy[4] = {0, top, pictureHeight - bottom, pictureHeight};
    const float dx[4] = {box.x, box.x + left * k, box.xMax() - right * k, box.xMax()};
    const float dy[4] = {box.y, box.y + top * k, box.yMax() - bottom * k, box.yMax()};
    std::array<Piece, 9> out{};
    count = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect target{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Empty or inverted parts are skipped and the rest packed to the front, so only the
            // first count entries are valid.
            if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) continue;
            out[static_cast<std::size_t>(count++)] = {source, target};
        }
    return out;
}

bool NineSlice::parse(const char* text, NineSlice& out) {
    float v[4];
    int n = 0;
    const char* p = text;
    while (n < 4) {
        char* end = nullptr;
        const float x = std::strtof(p, &end);
        // strtof leaves end at p when it finds no number.
        if (end == p) break;
        v[n++] = x;
        p = end;
        while (*p == ' ' || *p == ',')
            ++p;
    }
    // Anything left over is not an inset.
    if (*p != '\0') return false;
    if (n == 1)
        v[1] = v[2] = v[3] = v[0];
    else if (n != 4)
        return false;
    // Written as a negation so that NaN is refused along with negatives.
    for (float x : v)
        if (!(x >= 0.0f)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}
