#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec3.h"
#include "play/run/LevelRun.h"

class AudioSource;
class GameObject;
class SkeletonAnimation;

// The support pet: flies in beside the hero, then sweeps the arena from door to door and back with its
// beam (attack object tagged "Pet", damage the run's damagePet). Sits on the pet figure inside a holder
// object that is moved and shown.
class PetAnimation : public Behaviour {
  public:
    // The level run this pet plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    static constexpr const char* attack = "attack";
    static constexpr const char* fly = "fly";
    static constexpr const char* animationDone = "done";

    // What the builder gives the pet.
    struct Parts {
        SkeletonAnimation* skeletonAnimation = nullptr;
        GameObject* effect = nullptr;
        GameObject* boxFake = nullptr;   // tag "Pet"
        GameObject* beamRight = nullptr; // drawn while flying right
        GameObject* beamLeft = nullptr;  // drawn while flying left
        AudioSource* audioPet = nullptr;
        AudioSource* audioLaser = nullptr;
    };

    static constexpr float sweepTime = 5.0f;
    static constexpr float sweepWait = 5.1f;

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void awake() override;
    void onEnable() override;

    // The pet is called: placed beside the hero (x − 10), shown, flying in.
    void playAnimationAttack();
    void onAnimationEvent(const std::string& event);
    // True from the call until the end of the sweep.
    bool busy() const;

  private:
    GameObject& holder() const;
    Routine sweep();
    Routine delayedLaser(float delay);
    void playSound(AudioSource* source);

    Parts parts_;
    Vec3 left_; // the sweep's ends
    Vec3 right_;
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
