/*
 * Converts between world units and canvas pixels around a camera snapshot that find() takes once,
 * so a view does not follow later camera movement.
 */
#include "app/frontend/WorldView.h"

#include "platform/render/RenderCamera.h"
#include "platform/ui/Canvas.h"

WorldView WorldView::find() {
    WorldView view;
    const RenderCamera* cam = RenderCamera::current();
    if (!cam || !cam->isActiveAndEnabled()) return view;
    view.hasCamera_ = true;
    view.camera_ = cam->seenFrom();
    return view;
}

// With the camera at x 2, world x 3 lands 64 pixels right of the canvas centre.
Vec2 WorldView::toCanvas(float x, float y) const {
    return {Canvas::referenceWidth * 0.5f + (x - camera_.x) * pixelsPerUnit,
            Canvas::referenceHeight * 0.5f - (y - camera_.y) * pixelsPerUnit};
}

Vec3 WorldView::toWorld(Vec2 canvas) const {
    return {camera_.x + (canvas.x - Canvas::referenceWidth * 0.5f) / pixelsPerUnit,
            camera_.y - (canvas.y - Canvas::referenceHeight * 0.5f) / pixelsPerUnit, 0.0f};
}
