#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vec2.h"

// A scroll view: moves its content (by the content's anchoredPosition) behind its viewport (its own rect
// unless one is set), never past the content's edges. Normalized position per axis: 0 shows the
// content's start (left, top), 1 its end (right, bottom); a content no larger than the viewport sits at
// its start. What lies under the scroll view is clipped to the viewport, for drawing and for presses.
class ScrollRect : public Behaviour {
  public:
    // Raised with the new normalized position whenever the content moves.
    Signal<Vec2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content);
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }
    // In canvas pixels.
    Rect viewportRect() const;

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }

    Vec2 normalizedPosition() const;
    // Only the axes that scroll move; each is clamped to 0..1.
    void setNormalizedPosition(Vec2 normalized);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    // Moves the content by delta canvas pixels, as a drag does (negative x reveals more to the right),
    // stopping at its edges.
    void scrollBy(Vec2 delta);
    // Pulls the content back inside its limits (after it grew or shrank); done every late update.
    void clampToLimits();

    void lateUpdate() override { clampToLimits(); }

  private:
    struct Axis {
        float offset;   // how far the content's start is past the viewport's start, canvas pixels
        float overflow; // how far it can go: content size less viewport size, at least 0
    };
    Axis axis(int which) const;
    // Moves the content so that its offsets become these (canvas pixels), clamped.
    void moveTo(Vec2 offsets);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};
