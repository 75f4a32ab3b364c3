#pragma once
#include <memory>
#include "platform/core/Behaviour.h"
#include "play/run/LevelRun.h"

class AudioSource;
class CircleCollider2D;
class GameObject;
class ResourceItem;
class NumberDisplay;
class WorldSprite;

// A crafting material a carrier leaves on death; gone after lifeTime unless the hero takes it.
class MaterialItems : public Behaviour {
  public:
    // The level run this material plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    static constexpr float lifeTime = 5.0f;

    int code = 0; // material code 1..12
    WorldSprite* spr = nullptr;
    bool canEat = false;
    GameObject* effect = nullptr;
    GameObject* effectEat = nullptr;
    GameObject* superEffect = nullptr;
    NumberDisplay* setNumber = nullptr;
    int rd = 0; // the count
    AudioSource* _audio = nullptr;
    const ResourceItem* res = nullptr;
    CircleCollider2D* box = nullptr;

    void OnShow(int materialCode, int count, float x);
    void disable();
    void onTriggerEnter2D(Collider2D& other) override;

    static MaterialItems& build(GameObject* parent);

  private:
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
