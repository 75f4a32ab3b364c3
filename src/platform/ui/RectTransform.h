#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransformData.h"
#include "platform/ui/Vec2.h"

class GameObject;

// The place of a UI object: its layout inside the parent object's rect. A root canvas is the whole
// 1280x720 reference canvas whatever its own layout says; an object without a RectTransform fills its
// parent. The transform's local scale (x, y) scales the box about its pivot and, with it, its children
// (popups open by scaling); local position and rotation are not used here, anchoredPosition moves it.
class RectTransform : public Behaviour {
  public:
    RectTransform() = default;
    explicit RectTransform(const RectTransformData& layout) : layout_(layout) {}

    const RectTransformData& layout() const { return layout_; }
    void setLayout(const RectTransformData& layout) { layout_ = layout; }

    // Shorthands for the layout's members.
    Vec2 anchorMin() const { return layout_.anchorMin; }
    void setAnchorMin(Vec2 anchor) { layout_.anchorMin = anchor; }
    Vec2 anchorMax() const { return layout_.anchorMax; }
    void setAnchorMax(Vec2 anchor) { layout_.anchorMax = anchor; }
    Vec2 pivot() const { return layout_.pivot; }
    void setPivot(Vec2 pivot) { layout_.pivot = pivot; }
    Vec2 anchoredPosition() const { return layout_.anchoredPosition; }
    void setAnchoredPosition(Vec2 position) { layout_.anchoredPosition = position; }
    Vec2 sizeDelta() const { return layout_.sizeDelta; }
    void setSizeDelta(Vec2 size) { layout_.sizeDelta = size; }

    // Its box in canvas pixels, through every parent's rect and scale.
    Rect rect() const { return rectOf(gameObject()); }
    bool contains(Vec2 canvasPoint) const { return rect().contains(canvasPoint); }

    // For any object, with or without a RectTransform.
    static Rect rectOf(const GameObject& obj);
    // Canvas pixels per layout unit of the object's own box (its children's anchoredPosition units): the
    // product of its own and its parents' scales.
    static Vec2 canvasScaleOf(const GameObject& obj);

  private:
    // Layout units of an object's box to canvas pixels: canvas = offset + scale * local.
    struct Mapping {
        Vec2 offset = Vec2::zero();
        Vec2 scale = Vec2::one();
        Vec2 apply(Vec2 p) const { return offset + Vec2::scale(scale, p); }
    };
    struct Placement {
        Rect local; // in the parent's layout units
        Mapping toCanvas;
    };
    static Placement place(const GameObject& obj);

    RectTransformData layout_;
};
