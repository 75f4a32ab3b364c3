#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "play/run/LevelRun.h"

class AudioSource;
class GameObject;
class SpriteRenderer;

// The level's one recipe-scroll drop; gone after lifeTime unless the hero takes it.
class ItemsDrop : public Behaviour {
  public:
    // The level run this drop plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    static constexpr float lifeTime = 5.0f;

    // What build() gives the drop.
    struct Parts {
        SpriteRenderer* imgColor = nullptr;
        SpriteRenderer* imgItem = nullptr;
        GameObject* impact = nullptr;
        GameObject* eff = nullptr;
        AudioSource* audio = nullptr;
    };

    const Parts& parts() const { return parts_; }
    // The scroll's code.
    const std::string& nameItem() const { return nameItem_; }
    bool canEat() const { return canEat_; }

    void onShow(const std::string& code, float x);
    void disable();
    void onTriggerEnter2D(Collider2D& other) override;

    // Built inactive under parent.
    static ItemsDrop& build(GameObject* parent);

  private:
    Parts parts_;
    std::string nameItem_;
    bool canEat_ = false;
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
