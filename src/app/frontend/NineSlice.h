#pragma once
#include <array>

#include "platform/ui/Rect.h"

// A frame drawn at any size from one picture: its corners keep their size, its edges stretch along
// their length and its middle both ways. Insets are in the picture's own units.
struct NineSlice {
    float left = 0, top = 0, right = 0, bottom = 0;

    struct Piece {
        Rect source; // in the picture, scaled by `pictureScale`
        Rect target; // in the box
    };

    bool empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
    // How much the corners shrink so they fit a box smaller than they are (1 when they fit).
    float fit(const Rect& box) const;
    // The nine pieces of a picture of the given size drawn over the box with its corners scaled by `k`
    // (picture units to box units); pieces of no area are left out, so fewer may come back.
    std::array<Piece, 9> pieces(float pictureWidth, float pictureHeight, const Rect& box, float k,
                                int& count) const;
    // Parses "l t r b" (or one number for all four); false when it is not four non-negative numbers.
    static bool parse(const char* text, NineSlice& out);
};
