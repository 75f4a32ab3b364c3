#pragma once
#include "platform/core/Behaviour.h"
#include "play/run/LevelRun.h"
#include <memory>

class AudioSource;
class GameObject;
class NumberDisplay;

// One ruby a death may leave; gone after lifeTime unless the hero takes it.
class RubyEat : public Behaviour {
  public:
    // The level run this ruby plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    static constexpr float lifeTime = 5.0f;

    // What build() gives the ruby.
    struct Parts {
        GameObject* eff = nullptr;
        GameObject* effImpact = nullptr;
        GameObject* sprite = nullptr;
        NumberDisplay* number = nullptr;
        AudioSource* audio = nullptr;
    };

    const Parts& parts() const { return parts_; }
    int value() const { return value_; }
    // 0 high (a jump reaches it), 1 on the floor.
    int heightChoice() const { return heightChoice_; }
    bool canEat() const { return canEat_; }

    void onReady(float x);
    void disable();
    void onTriggerEnter2D(Collider2D& other) override;

    static RubyEat& build(GameObject* parent);

  private:
    Parts parts_;
    int value_ = 1;
    int heightChoice_ = 0;
    bool canEat_ = false;
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
