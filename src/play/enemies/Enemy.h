#pragma once
#include <memory>
#include <string>

#include "model/enemies/EnemyDefine.h"
#include "platform/anim/Tween.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"
#include "platform/core/Vec3.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/ListSkill.h"
#include "play/run/LevelRun.h"
#include "play/world/Person.h"

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider2D;
class Collider2D;
class EnemyParts;
class FigureRenderer;
class GameObject;
class Hero;

// Every foe of a level. Its fight is a chain of calls, not a per-frame loop: control decides, then
// either attack (the animation's "control" event decides again) or a timed move (its end decides again).
class Enemy : public Person {
  public:
    // The level run this enemy plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    using Clip = std::shared_ptr<const AudioClip>;

    // What the factory builds for one enemy, set once before it first enters a level.
    struct Parts {
        std::string code; // kind key; also the resource new objects of this kind are made from
        std::string avatar;
        float distanceMax = 2.0f;
        float distanceMin = 1.0f;
        float groundY = 0.0f;     // the height it stands at
        bool fallWhenDie = false; // drops to the floor as it dies
        ListSkill listSkill;
        EnemiesAnimation* animations = nullptr;
        AudioSource* audio = nullptr;
        GameObject* hitEffectParticle = nullptr;
        GameObject* attEffect = nullptr;
        float timeDelayEffect = 0.0f;
        float timeDestroyEffect = 0.0f;
        Clip audioAttack;
        Clip audioDie;
    };

    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }
    const std::string& code() const { return parts_.code; }
    EnemiesAnimation* animations() const { return parts_.animations; }

    // Joins a level: the hero it fights, whether it is a boss, and its kind's row of the enemy table (none
    // keeps the numbers it has). The level itself is reached through run().host().
    void joinLevel(Handle<Hero> hero, bool boss, const EnemyDefine* define);
    Hero* hero() const { return hero_.get(); }
    bool isBoss() const { return isBoss_; }
    bool hasEnemyDefine() const { return hasEnemyDefine_; }
    bool canGetHit() const { return canGetHit_; }
    // An action clip reached its "done" event or its end: a hit interrupts it again.
    void setCanGetHit(bool on) { canGetHit_ = on; }
    float distanceWithHero() const { return distanceWithHero_; }
    float posFollow() const { return posFollow_; }
    float timeDistance() const { return timeDistance_; }
    int damageBefore() const { return damageBefore_; }

    // What its death drops, chosen by the level controller.
    void carryItem() { hadItem_ = true; }
    void carryMaterial(int code, int count);
    void clearDrops();
    bool hadItem() const { return hadItem_; }
    int materialCodeDrop() const { return materialCodeDrop_; }
    int materialNumDrop() const { return materialNumDrop_; }

    // Seconds between a death and the body being hidden.
    static constexpr float hideAfterDeath = 3.0f;
    // A foe's figure is as tall as its body box, a boss's a head taller.
    static void dressFigure(FigureRenderer& figure, const BoxCollider2D& body, bool boss);
    // Pause before a revived hero's foes decide again.
    static constexpr float resumeDelay = 1.0f;

    void hit(int _damage) override;
    void die() override;
    // Fixtures stop or resume its decisions without the death's drops and rewards.
    void setDead(bool dead) { dead_ = dead; }
    virtual void control();
    virtual void attack();
    virtual void skill();
    virtual void updatePosition();
    virtual void idle();
    virtual void setVolumeSound(float _volume);
    // Picks the class's own parts (boxes, sounds, points) from what the kind resource built.
    virtual void configure(EnemyParts& parts);

    // Starts an enemy that was just placed and activated.
    void resetObjStart();
    // Picks the fight up again after the hero was revived.
    void resetObj();
    void stopAudio();

    // The hero touched this enemy's attack box.
    void triggerHero();
    void triggerHero(int _damage);
    // Pushes the hero away from a skill box at posX.
    void superSkillHero(float posX);

    // Only when the game's sound is on.
    void playAudio(const Clip& clip);
    void playAudio(const Clip& clip, float delay);

    void onTriggerEnter2D(Collider2D& other) override;

    float heroX() const;
    float x() const;

  protected:
    // The common start of every decision: false when nothing may be decided now. Faces the hero and
    // measures distanceWithHero.
    bool beginControl();
    bool inAttackRange() const;
    // A point at a fresh random stand-off distance on this enemy's side of the hero, moved to the other
    // side when it would come within 2 units of a door; then the move.
    void standOffMove();
    float standOffPoint() const;
    // The decision of bosses with one reaching skill: in attack range a coin toss between the skill and a
    // punch (the draw kept in rdSkill), between distanceMax and skillReach the skill, else a stand-off move.
    void attackSkillOrStandOff(float skillReach, int& rdSkill);
    // Rotation of the animation driver: toward +x when on is true.
    void faceRight(bool on);
    void faceHero();
    void faceX(float targetX);
    bool facingLeft() const;
    void knockBack();
    void setRenderOrder(int order);
    // Plays the kind's clip in that slot of the animation; nothing without an animation.
    void playClip(std::string EnemiesAnimation::Parts::*slot, bool loop);

  public:
    int renderOrder() const;

  protected:
    // Stops the move under way and its end so only one decision chain runs.
    void cancelMove();
    float doorLeftX() const;
    float doorRightX() const;
    void camAni(float delay, const std::string& state);

    bool canGetHit_ = true;
    float distanceWithHero_ = 0.0f;
    int damageBefore_ = 0; // the damage it started the level with

  private:
    Routine moveEnd(float seconds);
    Routine attackEffect();
    Routine retreat();
    Routine strikeBack();
    Routine hideLater();
    Routine hideSpark();
    Routine delayedAudio(Clip clip, float delay);
    void showHitSpark();
    // Flash, health bar and sparks: looks only, no random draws.
    void showHitFeedback();
    void payDeath();
    void countKill();

    Parts parts_;
    // Pooled enemies outlive the level scene, so these read as none once it is gone.
    Handle<Hero> hero_;
    bool isBoss_ = false;
    float posFollow_ = 0.0f;
    float timeDistance_ = 0.0f;
    Animator* animatorHit_ = nullptr;
    EnemyDefine enemyDefine_;
    bool hasEnemyDefine_ = false; // enemyDefine_ was found for this kind
    bool hadItem_ = false;
    int materialCodeDrop_ = 0;
    int materialNumDrop_ = 0;
    Tween moveTween_;
    RoutineHandle moveRoutine_;
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
