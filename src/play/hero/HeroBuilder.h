#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/core/Vec3.h"

class Button;
class ButtonTimeCountDown;
class LevelRun;
class GameObject;
class Hero;
class PetAnimation;
class ScoreEffect;

// Makes the hero, the pet and the hero panel with every child and component they need, for the level
// scene and for tests. Objects are made in the active scene (or under the given parent).
class HeroBuilder {
  public:
    // Cool-down lengths of the five skill buttons, in the level controller's order: spin, punch flurry,
    // beam, pet, power-up. The pet's and the power-up's outlast their own effect.
    static constexpr std::array<float, 5> skillCoolDowns{8.0f, 6.0f, 10.0f, 25.0f, 30.0f};

    // The hero (tag "hero", feet at its position, its rigid body resting on the "platform" floor) with its
    // visual figure, the attack objects and their tags, auras, effects, damage numbers and sound sources.
    // Its awake (which reads the player record) runs once everything is in place: at once outside a scene
    // build. The hero asks the level through its run; without a run it plays in one of its own.
    static Hero& buildHero(GameObject* parent = nullptr, const Vec3& position = {0.0f, 0.0f, 0.0f},
                           std::shared_ptr<LevelRun> run = nullptr);
    // The pet inside its holder; the holder starts hidden, so the pet wakes when first called.
    static PetAnimation& buildPet(GameObject* parent = nullptr, std::shared_ptr<LevelRun> run = nullptr);
    // Adds the cool-down fill and text over a skill button.
    static ButtonTimeCountDown& addCoolDown(Button& button, float time);
    // A ring of damage-number displays.
    static ScoreEffect& buildScoreEffect(GameObject& parent, const std::string& name, int size = 4);
};
