#pragma once
#include "platform/core/Behaviour.h"
#include "play/run/LevelRun.h"
#include <memory>

class AudioSource;
class CircleCollider2D;
class GameObject;
class ResourceItem;
class NumberDisplay;
class SpriteRenderer;

// A crafting material a carrier leaves on death; gone after lifeTime unless the hero takes it.
class MaterialItems : public Behaviour {
  public:
    // The level run this material plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    static constexpr float lifeTime = 5.0f;

    // What build() gives the material.
    struct Parts {
        SpriteRenderer* sprite = nullptr;
        GameObject* effect = nullptr;
        GameObject* effectEat = nullptr;
        GameObject* superEffect = nullptr;
        NumberDisplay* number = nullptr;
        AudioSource* audio = nullptr;
        CircleCollider2D* box = nullptr;
    };

    const Parts& parts() const { return parts_; }
    int code() const { return code_; } // material code 1..12
    int count() const { return count_; }
    const ResourceItem* res() const { return res_; }
    bool canEat() const { return canEat_; }

    void onShow(int materialCode, int count, float x);
    void disable();
    void onTriggerEnter2D(Collider2D& other) override;

    static MaterialItems& build(GameObject* parent);

  private:
    Parts parts_;
    int code_ = 0;
    int count_ = 0;
    const ResourceItem* res_ = nullptr;
    bool canEat_ = false;
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
