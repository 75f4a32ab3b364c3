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
class SpriteRenderer;

// One coin of a death's burst: flies out, falls onto the floor and waits for the hero. No time-out.
class Coin : public Behaviour {
  public:
    // The level run this coin plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    // What the coin holder's build gives each coin.
    struct Parts {
        NumberDisplay* txtCoin = nullptr;
        Rigidbody2D* rigid = nullptr;
        SpriteRenderer* sprite = nullptr;
        Animator* animator = nullptr;
        AudioSource* audio = nullptr;
        CircleCollider2D* box = nullptr;
        GameObject* eff = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The gold it pays.
    int value() const { return value_; }
    bool collectable() const { return collectable_; }

    // Throws the coin out from pos with a fresh value.
    void showCoin(const Vec3& pos);
    void onTriggerEnter2D(Collider2D& other) override;

  private:
    Parts parts_;
    int value_ = 0;
    bool collectable_ = false;
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
