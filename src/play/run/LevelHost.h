#pragma once
#include <string>

class Enemy;
class GameObject;
class Hero;

// What the hero, its pet and the enemies ask of the level they play in. The level controller answers;
// they reach it through their level run, so none of them needs to know the controller.
class LevelHost {
  public:
    virtual ~LevelHost() = default;

    virtual Hero* levelHero() const = 0;
    // The doors of the turn in play (the arena's ends for the pet's sweep); null without doors.
    virtual GameObject* leftDoor() const = 0;
    virtual GameObject* rightDoor() const = 0;
    // A test game keeps the statistics its enemies were given.
    virtual bool testLevel() const = 0;
    // Past the first level's tutorial: kills pay and drop.
    virtual bool tutorialPassed() const = 0;

    // A boss came in: its bar replaces the turn map.
    virtual void bossArrived() = 0;
    virtual void camAni(float delay, const std::string& state) = 0;
    virtual void playCamAnimation(float delay, const std::string& state) = 0;
    virtual void checkGame(Enemy* dead) = 0;
    virtual void instanceItem(float x) = 0;
    virtual void instanceMaterial(int code, int count, float x) = 0;
    virtual void soundBgHeroDyingOutControl() = 0;
    virtual void gameLose() = 0;
};
