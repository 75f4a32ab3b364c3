#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Vec3.h"

// Where the world is seen from: the point at the canvas centre, and a shake over it. The game sets the
// point each frame (until it does, the object's position) and starts shakes; a shake wobbles the view
// by up to its strength in world units, fading to nothing over its time. Game time, so a paused level
// holds the picture still.
class RenderCamera : public Behaviour {
  public:
    // The camera of the loaded scenes, if any.
    static RenderCamera* current() { return current_.get(); }

    RenderCamera();
    ~RenderCamera() override;

    Vec3 viewPosition() const;
    void setViewPosition(Vec3 position);

    // A new shake replaces the one under way.
    void shake(float strength, float seconds);
    void stopShake() { shakeSeconds_ = 0.0f; }
    // The shake's strength now: its full strength at the start, falling to 0 at its end.
    float shakeStrength() const;
    // The view's offset from the point now.
    Vec3 shakeOffset() const;
    // The point with the shake.
    Vec3 seenFrom() const { return viewPosition() + shakeOffset(); }

  private:
    Vec3 view_ = Vec3::zero();
    bool viewSet_ = false;
    float shakeStrength_ = 0.0f;
    float shakeSeconds_ = 0.0f;
    float shakeStart_ = 0.0f;
    static Current<RenderCamera> current_;
};
