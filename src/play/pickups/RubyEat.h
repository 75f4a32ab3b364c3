#pragma once
#include <memory>
#include "platform/core/Behaviour.h"
#include "play/run/LevelRun.h"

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

    GameObject* eff = nullptr;
    GameObject* effImpact = nullptr;
    GameObject* _sprite = nullptr;
    int value = 1;
    NumberDisplay* number = nullptr;
    int rd = 0; // height choice
    AudioSource* _audio = nullptr;
    bool canEat = false;

    void OnReady(float x);
    void disable();
    void onTriggerEnter2D(Collider2D& other) override;

    static RubyEat& build(GameObject* parent);

  private:
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
