#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class Animator;
class AudioSource;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class NumberDisplay;
class WorldSprite;

// One coin of a death's burst: flies out, falls onto the floor and waits for the hero. No time-out.
class Coin : public Behaviour {
  public:
    NumberDisplay* txtCoin = nullptr;
    Rigidbody2D* rigid = nullptr;
    WorldSprite* _sprite = nullptr;
    Animator* _animator = nullptr;
    AudioSource* _audio = nullptr;
    CircleCollider2D* box = nullptr;
    int getCoin = 0;
    bool cantGetCoin = false; // true while it can be collected
    GameObject* eff = nullptr;

    // Throws the coin out from pos with a fresh value.
    void showCoin(const Vec3& pos);
    void onTriggerEnter2D(Collider2D& other) override;
};
