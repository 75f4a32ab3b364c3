#pragma once
#include "platform/core/Vec3.h"
#include "platform/ui/Vec2.h"

// The camera's view of the world on the 1280x720 canvas: a fixed scale of 64 pixels per world unit
// (20 units across), y up, the camera's point at the canvas centre.
class WorldView {
  public:
    static constexpr float pixelsPerUnit = 64.0f;

    // Where the camera looks; the origin when there is none.
    Vec3 camera() const { return camera_; }
    bool hasCamera() const { return hasCamera_; }

    // Through the render camera of the loaded scenes, shake and all; the origin when there is none.
    static WorldView find();

    Vec2 toCanvas(float x, float y) const;
    Vec2 toCanvas(const Vec3& p) const { return toCanvas(p.x, p.y); }
    Vec3 toWorld(Vec2 canvas) const;
    static float pixels(float units) { return units * pixelsPerUnit; }

  private:
    Vec3 camera_ = Vec3::zero();
    bool hasCamera_ = false;
};
