#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"
#include "play/run/LevelRun.h"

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
    // The level run this coin plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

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

  private:
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
