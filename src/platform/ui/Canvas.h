#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIDrawItem.h"

// The root of a group of widgets, which are its object's children. Root canvases cover the 1280x720
// reference canvas, which the front-end scales to the window, and are drawn by (sortingLayer,
// sortingOrder), lowest first; equal keys keep creation order. A canvas under another canvas is part of
// it unless it overrides sorting, in which case it is drawn (and pressed) by its own key, as when a
// tour lifts one control above its dimming panel. Disabling the component hides what it holds.
class Canvas : public Behaviour {
  public:
    static constexpr float referenceWidth = 1280.0f;
    static constexpr float referenceHeight = 720.0f;
    static constexpr Rect referenceRect() { return {0.0f, 0.0f, referenceWidth, referenceHeight}; }

    explicit Canvas(int sortingOrder = 0) : sortingOrder_(sortingOrder) {}

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // Compared before sortingOrder: any canvas of a higher layer draws above every one of a lower layer.
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    // Only matters for a canvas under another canvas.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    // No canvas on any parent object.
    bool isRootCanvas() const;
    // The nearest canvas on a parent object, or null.
    Canvas* parentCanvas() const;
    // Root, or overriding: has its own place in the drawing order.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
    // Active, enabled, and no canvas above it disabled.
    bool isShown() const;

    // Every shown canvas with its own place in the drawing order, back to front.
    static std::vector<Canvas*> drawOrder();
    // Its shown graphics back to front (parents before children, earlier siblings first), leaving out
    // those of canvases under it that sort on their own.
    std::vector<UIDrawItem> drawList() const;

  private:
    int sortingOrder_;
    int sortingLayer_ = 0;
    bool overrideSorting_ = false;
};
