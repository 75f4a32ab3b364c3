/*
 * Computes where a UI object lands on the canvas by recursing up to the root and composing layouts
 * and scales on the way back. place keeps the unscaled box apart from its mapping to canvas
 * pixels; rectOf and canvasScaleOf read their answers from that pair.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

RectTransform::Placement RectTransform::place(const GameObject& obj) {
    const Canvas* canvas = obj.getComponent<Canvas>();
    const Transform* parent = obj.transform().parent();
    // The recursion ends here; a parentless object gets the reference rect even without a canvas.
    if (!parent || (canvas && canvas->isRootCanvas())) return {Canvas::referenceRect(), {}};

    const Placement outer = place(parent->gameObject());
    const RectTransform* self = obj.getComponent<RectTransform>();
    if (!self) return outer;

    // Resolved against the parent's unscaled box, so scale enters only through the mapping and is
    // not applied twice.
    const Rect local = self->layout_.resolve(outer.local);
    const Vec2 pivot = self->layout_.pivotPoint(outer.local);
    const Vec2 scale = {obj.transform().localScale().x, obj.transform().localScale().y};
    // Scaling about the pivot: p -> pivot + scale * (p - pivot), then the parent's mapping.
    Mapping toCanvas;
    toCanvas.scale = Vec2::scale(outer.toCanvas.scale, scale);
    // The offset keeps the pivot fixed: with pivot 100 and scale 2 it is -100, so local 100 stays
    // at 100 and local 50 goes to 0.
    toCanvas.offset = outer.toCanvas.apply(pivot - Vec2::scale(scale, pivot));
    return {local, toCanvas};
}

Rect RectTransform::rectOf(const GameObject& obj) {
    const Placement p = place(obj);
    const Vec2 a = p.toCanvas.apply(p.local.position());
    const Vec2 b = p.toCanvas.apply(p.local.position() + p.local.size());
    // A negative scale mirrors the box; it still covers the same pixels.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::canvasScaleOf(const GameObject& obj) {
    return place(obj).toCanvas.scale;
}
