#pragma once
#include "platform/render/SpriteRenderer.h"

// A posed figure in the world: its art id is the name of its figure file (assets/animations/<id>.json),
// its pose the clip and time of the SkeletonAnimation on the same object. The box's height is the
// figure's height, standing on the object's point; the tint lies over its own colours (white: none).
class FigureRenderer : public SpriteRenderer {
  public:
    float height() const { return size().y; }
    void setHeight(float units) { setBox({units * 0.5f, units, 0.0f}, {0.0f, units * 0.5f, 0.0f}); }

    // +1 facing right, -1 left: the y angles of the object and its parents (0 or 180 is the facing).
    float facing() const;
    // How white a blow has left it, 0..1: the hit flash on the object or the nearest parent with one.
    float flash() const;
};
