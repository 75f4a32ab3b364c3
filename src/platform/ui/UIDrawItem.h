#pragma once
#include <optional>

#include "platform/ui/Rect.h"

class Graphic;

// One graphic to draw, with its rect and, inside a scroll view, the viewport that clips it.
class UIDrawItem {
  public:
    UIDrawItem(Graphic* graphic, Rect rect, std::optional<Rect> clip)
        : graphic_(graphic), rect_(rect), clip_(clip) {}

    Graphic* graphic() const { return graphic_; }
    const Rect& rect() const { return rect_; }
    const std::optional<Rect>& clip() const { return clip_; }

    // Visible, and inside the clip if any.
    bool covers(Vec2 canvasPoint) const {
        return rect_.contains(canvasPoint) && (!clip_ || clip_->contains(canvasPoint));
    }

  private:
    Graphic* graphic_;
    Rect rect_;
    std::optional<Rect> clip_;
};
