#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class Transform;

// A blast that leaves its holder (a hero attack object) when shown, flies the hero's way for 2 s, then
// goes back into the holder hidden. It may be the attack object itself or a child of one.
class FlyingBlast : public Behaviour {
  public:
    // Given by the builder; without it the blast finds the hero's visual when it wakes.
    struct Parts {
        Transform* hero = nullptr; // the hero's visual object; its y rotation is the direction
    };

    static constexpr float flySpeed = 20.0f;
    static constexpr float lifeTime = 2.0f;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void disableObj();

  private:
    void returnToHolder();

    Parts parts_;
    Transform* parent_ = nullptr;
    Vec3 posBefore_;
};
