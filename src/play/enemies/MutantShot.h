#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec3.h"

class AudioClip;
class AudioSource;
class Enemy;
class GameObject;

// The mutant's projectile: waits beside its owner, aims at the hero and flies until it hits the hero or
// the ground.
class MutantShot : public Behaviour {
  public:
    static constexpr float aimDelay = 1.5f;
    static constexpr float flySpeed = 18.0f; // units per second

    // Made by the mutant: its owner, the flying and the burst look, where it waits, and its sound.
    struct Parts {
        Enemy* parent = nullptr;
        GameObject* obj = nullptr;
        GameObject* impact = nullptr;
        Vec3 posLeft = Vec3::zero();
        Vec3 posRight = Vec3::zero();
        AudioSource* audio = nullptr;
        std::shared_ptr<const AudioClip> audioLoop;
        std::shared_ptr<const AudioClip> audioImpact;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    bool isMove() const { return isMove_; }

    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;

  private:
    Routine aimLater();
    Routine hideLater();
    Parts parts_;
    bool isMove_ = false;
    Vec3 vecMove_ = Vec3::zero();
    bool isBox_ = false;
    float flown_ = 0.0f;
};
