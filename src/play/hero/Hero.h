#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "play/hero/AudioGame.h"
#include "play/world/Person.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Routine.h"
#include "play/run/LevelRun.h"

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

    HeroAnimationsControl* animations = nullptr;
    bool isMove = false;
    GameObject* fakeCircle = nullptr;   // beam "SPIRIT-ORB", tag "circle"
    GameObject* fakeWave = nullptr;     // beam "ENERGY-WAVE", tag "circle"
    GameObject* fakeMutilAtt = nullptr; // punch flurry, tag "mutilSkill"
    GameObject* fakeSkill3 = nullptr;   // beam "FAST-SHOOT", tag "circle"
    int32_t arrow = 0;                  // -1 left, 0 none, 1 right
    Animator* hitAnimator = nullptr;
    GameObject* auraEffect = nullptr;
    GameObject* auraEffect2 = nullptr;
    int32_t numSKillActive = 0; // 0 none, 1 "FAST-SHOOT", 2 "ENERGY-WAVE", 3 "SPIRIT-ORB"
    AudioSource* _audio = nullptr;
    AudioSource* _audioSourceHitObj = nullptr;
    AudioGame _audioGame;
    bool is_powerUp = false;
    bool skill_playing = false;
    int32_t dameAttackNormal = 0; // restored when the power-up ends
    int32_t dameSkill = 0;
    int32_t dameSkillOrb = 0;
    int32_t HpBefore = 0; // full health of this level
    int32_t countCombo = 0;
    GameObject* dieEffectPar = nullptr;
    GameObject* bgHitEffect = nullptr;
    AudioSource* _audioSoundImpact = nullptr;
    int32_t defenseBefore = 0;
    bool canMove = true;
    int32_t HpDyingOut = 0;
    // Seconds since the last ground attack. Starts past the combo time-out so the first press of a
    // level opens the combo with punch1.
    float timeOutAttack = 1.0e6f;
    std::vector<Transform*> allBoxAttack;
    bool returnDamage = false;
    float percentReturnDamage = 0.0f;
    int32_t numHpRestore = 0;

    static constexpr float distanceWithCam = 6.0f;
    static constexpr float regenPeriod = 5.0f;
    static constexpr float powerUpAuraDelay = 0.7f;
    static constexpr float powerUpLength = 15.0f;
    // The jump's rise of the feet and its time from take-off to touchdown: high enough for the body to
    // reach a ruby lying at 2.8 above a floor at -0.3, quick enough to feel like a fighter's hop.
    static constexpr float jumpHeight = 1.6f;
    static constexpr float jumpTime = 0.7f;

    // Shared hero flags, one set for the whole game.
    static bool heroCanAttack;
    static bool animationDone;
    static bool btnMoveClick;
    static bool is_loopCombo;
    static bool jumping;
    static bool is_longRotation;
    static bool jumpLoop;
    static void resetStatics();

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
    void skill_rotation();
    void skill_2();
    void skill_3();
    void PowerUp();
    void hit(int _damage) override;
    void die() override;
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

    // True once "RESTORE-HP" regeneration has been started for this level.
    bool regenerating() const { return regenStarted_; }
    // From a jump until its touchdown, the air spin included (which clears `jumping`).
    bool inAir() const { return airborne_; }
    // Standing on the floor: a jump may start.
    bool onGround() const;

  private:
    void move(int direction);
    void setVisible(GameObject* obj, bool visible);
    void showBonusIcons(bool hp, bool att, bool def, bool visible);
    bool soundOn(AudioSource* source) const;
    void regenTick();

    Routine auraRoutine();
    Routine silenceRoutine();
    Routine loopedAudio(std::shared_ptr<const AudioClip> clip, float delay, float length);
    Routine delayedAudioOn(AudioSource* source, std::shared_ptr<const AudioClip> clip, float delay);

    bool wantsRegen_ = false;
    bool regenStarted_ = false;
    Rigidbody2D* body_ = nullptr;
    bool airborne_ = false;   // a jump was launched and has not landed
    bool leftGround_ = false; // the physics has had the body off the floor since the launch
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
};
