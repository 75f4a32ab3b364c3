#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class GameObject;
class Hero;
class SkeletonAnimation;

// Drives the hero's skeleton and turns the events of its clips into hero state. Sits on the hero's
// visual object, whose rotation (and mirrored scale) is the facing.
class HeroAnimationsControl : public Behaviour {
  public:
    // The names of the figure's clips.
    struct Clips {
        std::string idle = "idle";
        std::string move = "move";
        std::string punch1 = "punch1";
        std::string punch2 = "punch2";
        std::string punch3 = "punch3";
        std::string punchCombo = "punchCombo";
        std::string skill1 = "skill1";
        std::string skill2 = "skill2";
        std::string skill3 = "skill3";
        std::string skill4 = "skill4";
        std::string powerUp = "powerUp";
        std::string jump = "jump";
        std::string hit = "hit";
        std::string start = "start";
        std::string sortRotation = "sortRotation";
        std::string longRotation = "longRotation";
        std::string dead = "dead";
    };

    // What the builder gives the figure.
    struct Parts {
        SkeletonAnimation* state = nullptr;
        GameObject* boxFake = nullptr;     // punch, "heroAtt"
        GameObject* boxLand = nullptr;     // landing
        GameObject* boxRotation = nullptr; // spin, "tornado"
        Hero* hero = nullptr;
    };

    static constexpr const char* animationDone = "done";
    static constexpr const char* idlePlaying = "start";
    static constexpr const char* enableBox = "box_enable";
    static constexpr const char* disableBox = "box_disable";
    static constexpr const char* rotationStart = "rotation_start";
    static constexpr const char* rotationEnd = "rotation_end";
    static constexpr const char* strBoxLand = "box_land";
    static constexpr const char* strCanMove = "can_move";
    static constexpr const char* strCantMove = "cant_move";

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    const Clips& clips() const { return clips_; }
    SkeletonAnimation* state() const { return parts_.state; }
    // The hero wakes after its figure is made and says whose figure it is.
    void setHero(Hero* hero) { parts_.hero = hero; }

    void awake() override;

    void play(const std::string& clip, bool loop);
    // Facing: (0, 0, 0) right, (0, 180, 0) left. The visual's x scale follows so the attack objects
    // under it swap sides with the figure.
    void setRotation(const Vec3& euler);
    Vec3 rotation() const;
    bool facingRight() const;

    // What the clip events do; public so the skeleton's listener and tests reach the same path.
    void onAnimationEvent(const std::string& event);
    // The body touched down after a jump: ends the air spin's blow if one is spinning, then the landing
    // events in their order ("box_land", "start", "done"). The jump and air-spin clips leave them out
    // because only the physics knows when the feet are down.
    void landed();

  private:
    Parts parts_;
    Clips clips_;
};
