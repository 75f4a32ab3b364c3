#pragma once
#include <optional>

#include "platform/ui/Rect.h"

class Graphic;

// One graphic to draw, with its rect and, inside a scroll view, the viewport that clips it.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    Rect rect;
    std::optional<Rect> clip;

    // Visible, and inside the clip if any.
    bool covers(Vec2 canvasPoint) const {
        return rect.contains(canvasPoint) && (!clip || clip->contains(canvasPoint));
    }
};
