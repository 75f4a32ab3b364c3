#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class Enemy;
class GameObject;
class SkeletonAnimation;

// Plays an enemy's clips and turns the clips' events into the enemy's next step. Sits on the figure
// object, whose rotation is the facing; the hit boxes under it are mirrored with it.
class EnemiesAnimation : public Behaviour {
  public:
    static constexpr const char* eventDone = "done";
    static constexpr const char* eventBoxEnable = "box_enable";
    static constexpr const char* eventBoxDisable = "box_disable";
    static constexpr const char* eventStart = "start";
    static constexpr const char* eventControl = "control";
    static constexpr const char* eventSkillEnable = "skill_enable";
    static constexpr const char* eventSkillDisable = "skill_disable";

    std::string idle = "idle";
    std::string move = "move";
    std::string attack = "attack";
    std::string die = "die";
    std::string skill;
    std::string skill2;
    std::string skill3;
    std::string hit = "hit";
    GameObject* boxFake = nullptr;
    GameObject* boxFakeSkill = nullptr;
    Enemy* parent = nullptr;
    SkeletonAnimation* skeleton = nullptr;

    // Plays a clip; an empty name (a kind without that clip) plays nothing.
    void play(const std::string& clip, bool loop);
    // Turns the figure; children keep their distance in front of it.
    void setRotation(const Vec3& rotation);
    Vec3 rotation() const;

    // Keeps child in front of the figure whichever way it faces; its authored x is for facing -x.
    void mirror(GameObject* child);
    // Counts every clip started, so a listener can tell whether a decision started a new one.
    unsigned playCount() const { return playCount_; }

    void awake() override;
    void onEvent(const std::string& event);
    void onComplete(const std::string& clip);

  private:
    void hook();
    std::vector<std::pair<GameObject*, float>> mirrored_;
    unsigned playCount_ = 0;
    Vec3 rotation_ = Vec3::zero();
};
