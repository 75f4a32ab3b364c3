#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Routine.h"
#include "play/hero/AudioGame.h"
#include "play/run/LevelRun.h"
#include "play/world/Person.h"

class Animator;
class AudioSource;
class Rigidbody2D;
class GameObject;
class HeroAnimationsControl;
class Transform;

// The player's fighter. Reads its statistics from the player record and the skill tree, keeps the
// damage values of its attack objects current in its level run (enemies read them by the tag),
// and runs the move / jump / combo / skill / power-up actions behind one gate.
class Hero : public Person {
  public:
    // The level run this hero plays in, handed over by its builder; unwired, it plays in one of its own.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run() const { return *run_; }

    // What the hero is doing; one action at a time, and the gate of every new one is Ready.
    enum class Action {
        Ready,
        Punching,   // a ground punch of the combo
        UsingSkill, // the punch flurry or a beam
        PoweringUp,
        LongRotation,       // the long spin until its blow ends
        LongRotationEnding, // the long spin's blow is over, its clip is not
        Jumping,
        AirSpin, // the spin of an attack in the air, until touchdown
        Dead,
    };

    // What the builder gives the hero.
    struct Parts {
        HeroAnimationsControl* animations = nullptr;
        GameObject* fakeCircle = nullptr;      // beam "SPIRIT-ORB", tag "circle"
        GameObject* fakeWave = nullptr;        // beam "ENERGY-WAVE", tag "circle"
        GameObject* fakeMultiAttack = nullptr; // punch flurry, tag "mutilSkill"
        GameObject* fakeSkill3 = nullptr;      // beam "FAST-SHOOT", tag "circle"
        Animator* hitAnimator = nullptr;
        GameObject* auraEffect = nullptr;
        GameObject* auraEffect2 = nullptr;
        AudioSource* audio = nullptr;
        AudioSource* hitAudio = nullptr;
        AudioSource* impactAudio = nullptr;
        AudioGame audioGame;
        GameObject* dieEffect = nullptr;
        GameObject* hitFlash = nullptr;
        std::vector<Transform*> attackBoxes;
    };

    static constexpr float distanceWithCam = 6.0f;
    static constexpr float regenPeriod = 5.0f;
    static constexpr float powerUpAuraDelay = 0.7f;
    static constexpr float powerUpLength = 15.0f;
    // The jump's rise of the feet and its time from take-off to touchdown: high enough for the body to
    // reach a ruby lying at 2.8 above a floor at -0.3, quick enough to feel like a fighter's hop.
    static constexpr float jumpHeight = 1.6f;
    static constexpr float jumpTime = 0.7f;

    // Before the hero wakes (the builder keeps the object inactive until then).
    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }
    HeroAnimationsControl* animations() const { return parts_.animations; }

    void awake() override;
    void start() override;
    void update() override;
    // After the physics step: a jump ends when the body is back on the floor.
    void lateUpdate() override;

    void readHeroData();
    void heroStart();
    bool checkAction() const;
    void moveLeft();
    void moveRight();
    void idle();
    void setRotationHero();
    void jump();
    void attack();
    void skillRotation();
    void skill2();
    void skill3();
    void powerUp();
    void hit(int _damage) override;
    void die() override;
    // A continue after a death: alive, standing and ready again.
    void revive();
    void win();
    void addExp(int value);
    void updateUIHero();
    void setVolumeSound(float volume);
    void playAudioImpact();
    // End of the hit flash: the screen flash goes away.
    void animationHitDone();

    void playAudio(std::shared_ptr<const AudioClip> clip);
    void playAudio(std::shared_ptr<const AudioClip> clip, float delay);
    void playAudio(std::shared_ptr<const AudioClip> clip, float delay, float length);
    void playAudio(AudioSource* source, std::shared_ptr<const AudioClip> clip);

    Action action() const { return action_; }
    // Person::isDead() follows it, for whatever reads the hero as a fighter.
    bool dead() const { return action_ == Action::Dead; }
    // No action running: a new one may start.
    bool canAttack() const { return action_ == Action::Ready; }
    // No punch, skill or power-up clip holds the hero in place.
    bool animationDone() const;
    bool jumping() const { return action_ == Action::Jumping; }
    bool inLongRotation() const { return action_ == Action::LongRotation; }
    bool skillPlaying() const { return action_ == Action::UsingSkill || action_ == Action::PoweringUp; }

    // The clip events that end an action.
    void onClipStarted();
    void onClipDone();
    void onLongRotationEnd();
    void setCanMove(bool can) { canMove_ = can; }

    // The buttons held down: a held jump jumps again at each touchdown, a held attack goes on punching.
    void holdJump(bool held) { jumpHeld_ = held; }
    void holdAttack(bool held) { attackHeld_ = held; }
    bool jumpHeld() const { return jumpHeld_; }
    bool attackHeld() const { return attackHeld_; }
    bool moveHeld() const { return moveHeld_; }

    int32_t arrow() const { return arrow_; } // -1 left, 0 none, 1 right
    void setArrow(int32_t direction) { arrow_ = direction; }
    bool isMove() const { return isMove_; }
    bool canMove() const { return canMove_; }
    // 0 none, 1 "FAST-SHOOT", 2 "ENERGY-WAVE", 3 "SPIRIT-ORB"
    int32_t numSkillActive() const { return numSkillActive_; }
    void setNumSkillActive(int32_t variant) { numSkillActive_ = variant; }
    bool poweredUp() const { return poweredUp_; }
    int32_t maxHp() const { return maxHp_; } // full health of this level
    void setMaxHp(int32_t hp) { maxHp_ = hp; }
    int32_t lowHp() const { return lowHp_; }             // below it the dying-out music plays
    int32_t baseDefence() const { return baseDefence_; } // restored when the power-up ends
    void setBaseDefence(int32_t defence) { baseDefence_ = defence; }
    int32_t attackDamageNormal() const { return dameAttackNormal; }
    void setSkillDamages(int32_t skill2, int32_t skill3);
    int32_t countCombo() const { return countCombo_; }
    bool returnDamage() const { return returnDamage_; }
    float percentReturnDamage() const { return percentReturnDamage_; }
    // Hits sent back to the attacker, as a share of the blow.
    void setReturnDamage(float share);
    int32_t numHpRestore() const { return numHpRestore_; }

    // True once "RESTORE-HP" regeneration has been started for this level.
    bool regenerating() const { return regenStarted_; }
    // From a jump until its touchdown, the air spin included.
    bool inAir() const { return airborne_; }
    // Standing on the floor: a jump may start.
    bool onGround() const;

  private:
    // The tutorial lends the hero skills and sets the damages a power-up restores.
    friend class GameManager;

    void move(int direction);
    void setVisible(GameObject* obj, bool visible);
    void showBonusIcons(bool hp, bool att, bool def, bool visible);
    bool soundOn(AudioSource* source) const;
    void regenTick();

    Routine auraRoutine();
    Routine silenceRoutine();
    Routine loopedAudio(std::shared_ptr<const AudioClip> clip, float delay, float length);
    Routine delayedAudioOn(AudioSource* source, std::shared_ptr<const AudioClip> clip, float delay);

    Parts parts_;
    Action action_ = Action::Ready;
    bool jumpHeld_ = false;
    bool attackHeld_ = false;
    bool moveHeld_ = false;
    bool isMove_ = false;
    bool canMove_ = true;
    int32_t arrow_ = 0;
    int32_t numSkillActive_ = 0;
    bool poweredUp_ = false;
    // The values a power-up restores when it ends (named as the damage lines that set them).
    int32_t dameAttackNormal = 0;
    int32_t dameSkill = 0;
    int32_t dameSkillOrb = 0;
    int32_t maxHp_ = 0;
    int32_t countCombo_ = 0;
    int32_t baseDefence_ = 0;
    int32_t lowHp_ = 0;
    // Seconds since the last ground attack. Starts past the combo time-out so the first press of a
    // level opens the combo with punch1.
    float timeOutAttack_ = 1.0e6f;
    bool returnDamage_ = false;
    float percentReturnDamage_ = 0.0f;
    int32_t numHpRestore_ = 0;

    bool wantsRegen_ = false;
    bool regenStarted_ = false;
    Rigidbody2D* body_ = nullptr;
    bool airborne_ = false;   // a jump was launched and has not landed
    bool leftGround_ = false; // the physics has had the body off the floor since the launch
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
