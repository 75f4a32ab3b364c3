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

    // The kind's clip names and what the factory hangs on the figure.
    struct Parts {
        std::string idle = "idle";
        std::string move = "move";
        std::string attack = "attack";
        std::string die = "die";
        std::string skill;
        std::string skill2;
        std::string skill3;
        std::string hit = "hit";
        Enemy* parent = nullptr;
        SkeletonAnimation* skeleton = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    SkeletonAnimation* skeleton() const { return parts_.skeleton; }

    // The attack and skill boxes the clips' events show and hide.
    GameObject* boxFake() const { return boxFake_; }
    GameObject* boxFakeSkill() const { return boxFakeSkill_; }
    void setBoxFake(GameObject* box) { boxFake_ = box; }
    void setBoxFakeSkill(GameObject* box) { boxFakeSkill_ = box; }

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
    Parts parts_;
    GameObject* boxFake_ = nullptr;
    GameObject* boxFakeSkill_ = nullptr;
    std::vector<std::pair<GameObject*, float>> mirrored_;
    unsigned playCount_ = 0;
    Vec3 rotation_ = Vec3::zero();
};
