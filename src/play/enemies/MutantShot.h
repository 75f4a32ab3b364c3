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

    Enemy* parent = nullptr;
    GameObject* obj = nullptr;
    GameObject* impact = nullptr;
    bool isMove = false;
    Vec3 posLeft = Vec3::zero();
    Vec3 posRight = Vec3::zero();
    Vec3 vecMove = Vec3::zero();
    bool isBox = false;
    AudioSource* _audio = nullptr;
    std::shared_ptr<const AudioClip> audio_loop;
    std::shared_ptr<const AudioClip> audio_impact;

    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;

  private:
    Routine aimLater();
    Routine hideLater();
    float flown_ = 0.0f;
};
