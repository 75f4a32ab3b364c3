#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "play/level/HeroControls.h"
#include "play/level/LevelContinues.h"
#include "play/level/LevelEnd.h"
#include "play/level/LevelWaves.h"
#include "play/level/SkillBar.h"
#include "play/run/LevelHost.h"
#include "play/run/LevelRun.h"

class Animator;
class AudioClip;
class AudioSource;
class CameraFollow;
class Enemy;
class EnemiesDefine;
class GameObject;
class Hero;
class Image;
class ItemsDrop;
class LevelData;
class MaterialItems;
class RubyEat;
class Text;

// Runs one level of the "GamePlay" scene from its start until it is won, lost or left: the level data, the
// start of each turn, the kills, and the end of the level (timer, victory, defeat, pause, leaving). It owns
// the level's run and its helpers: the turns, waves and bosses (LevelWaves), the end of the level
// (LevelEnd), the skill buttons (SkillBar), the player's controls (HeroControls) and the continues of a
// lost level (LevelContinues).
// The implementation is split by concern: GameManager.cpp (level and turns), GameManagerInput.cpp (pause
// key, camera), GameManagerEnd.cpp (music and sounds).
class GameManager : public Behaviour, public LevelHost {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    // The current level controller; set when a level scene starts and none is registered, cleared when
    // it goes.
    static GameManager* current() { return current_; }
    // This level's run: a fresh one with every controller, handed to what plays in the level.
    LevelRun& run() const { return *run_; }
    const std::shared_ptr<LevelRun>& shareRun() const { return run_; }

    // What the level scene's builder hands the controller: the hero, the arena, the screen's pieces and
    // the sounds. Set once, before the scene wakes.
    struct Parts {
        Hero* hero = nullptr;
        GameObject* btnControl = nullptr;
        Animator* _animatorCamera = nullptr;
        GameObject* doorLeft = nullptr;
        GameObject* doorRight = nullptr;
        GameObject* hand = nullptr;
        CameraFollow* cam = nullptr;
        GameObject* boxGameStart = nullptr;
        std::vector<MaterialItems*> _materials;
        std::vector<ItemsDrop*> _itemsDrop;
        std::vector<RubyEat*> _rubies;
        Animator* pointAnimator = nullptr;
        AudioSource* _audio = nullptr;
        Clip ui_start;
        GameObject* popupGamePause = nullptr;
        AudioSource* bgAudio = nullptr;
        GameObject* warningBoss = nullptr;
        GameObject* BossInfoObj = nullptr;
        GameObject* mapTurnObj = nullptr;
        Image* loadingBar = nullptr;
        Text* loadingStatus = nullptr;
        GameObject* loadFake = nullptr;
        AudioSource* _audioClick = nullptr;
        GameObject* shop = nullptr;
        Clip _audioBossComing;
        Clip _audioBgTurn1;
        Clip _audioBgTurn2;
        Clip _audioBgTurn3;
        Clip _audioBgHeroDyingOut;
        GameObject* tutorialGroup = nullptr;
        GameObject* tipLoading = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // The turns, their waves and the bosses.
    LevelWaves& waves() { return waves_; }
    const LevelWaves& waves() const { return waves_; }

    // Current turn: 0 before the first turn starts, then 1, 2, 3.
    int numGame() const { return waves_.numGame(); }

    // The enemies each turn still has to send, and those in play now.
    const std::vector<Enemy*>& enemiesTurn1() const { return waves_.enemiesTurn1(); }
    const std::vector<Enemy*>& enemiesTurn2() const { return waves_.enemiesTurn2(); }
    const std::vector<Enemy*>& enemiesTurn3() const { return waves_.enemiesTurn3(); }
    const std::vector<Enemy*>& enemiesPlaying() const { return waves_.enemiesPlaying(); }
    bool isTestGame() const { return isTestGame_; }
    bool tutorialDone() const { return tutorialDone_; }

    // Counts an enemy as in play without the door and placing a release does; the caller readies it.
    void putInPlay(Enemy& enemy) { waves_.putInPlay(enemy); }
    // Takes the last enemy waiting in a turn (1 to 3) out of it; null when none is left.
    Enemy* takeLastQueued(int turn) { return waves_.takeLastQueued(turn); }
    // A test level plays 1-1 and keeps each enemy's statistics as they were set.
    void markTestLevel() { isTestGame_ = true; }
    void setTutorialDone(bool done) { tutorialDone_ = done; }

    // The bosses still waiting, and whether the level has any.
    const std::vector<Enemy*>& listBoss() const { return waves_.listBoss(); }
    bool hadBoss() const { return waves_.hadBoss(); }
    // The current turn's spawning: enemies still to send one by one (every 1 s, then every 3 s), those kept
    // back to replace deaths, and those that come together once the field is clear.
    int num_1s() const { return waves_.num_1s(); }
    int num_2s() const { return waves_.num_2s(); }
    int num_die() const { return waves_.num_die(); }
    int num_dieAll() const { return waves_.num_dieAll(); }
    // The low-health music plays.
    bool isHeroDyingOut() const { return isHeroDyingOut_; }
    // The player's level when this level started (the result shows a level-up against it).
    int levelHeroBefore() const { return levelHeroBefore_; }
    EnemiesDefine* listEnemies() const { return listEnemies_; }

    // Message shown when the level's resource cannot be played.
    static constexpr const char* levelMissingText = "Level data missing: ";
    static constexpr const char* tutorialEndText = "You do very well! We will start the real fight now.";
    static constexpr float levelTime = 180.0f;
    static constexpr int continueTime = 120;
    static constexpr float victoryTimeScale = 0.5f;
    static constexpr float defeatTimeScale = 0.3f;

    GameManager();
    ~GameManager() override;

    // Level scene creation: registration, volumes, music, tutorial switch.
    void awake() override;
    // Level start: run state, opening, level data, skill-tree bonuses.
    void start() override;
    // The pause key, then the player's keys.
    void update() override;

    // --- What the hero, pet and enemies ask of the level (LevelHost)
    Hero* levelHero() const override { return parts_.hero; }
    GameObject* leftDoor() const override { return parts_.doorLeft; }
    GameObject* rightDoor() const override { return parts_.doorRight; }
    bool testLevel() const override { return isTestGame_; }
    bool tutorialPassed() const override { return tutorialDone_; }
    void bossArrived() override;

    // --- Level and turns (GameManager.cpp)
    void startGame();
    void checkGame(Enemy* dead) override;
    void readLevelDataPooling();
    void playAudio(const Clip& clip);
    void playMusic(const Clip& clip);
    void instanceItem(float x) override;
    void instanceMaterial(int code, int count, float x) override;
    // The level could not be loaded: nothing is played and the message popup offers the way home.
    bool levelBroken() const { return levelBroken_; }

    // Continues of a lost level, for ruby or a video.
    LevelContinues& continues() { return continues_; }
    const LevelContinues& continues() const { return continues_; }

    // The player's controls over the hero.
    HeroControls& controls() { return controls_; }
    const HeroControls& controls() const { return controls_; }

    // --- Camera shakes (GameManagerInput.cpp)
    void camAni(float delay);
    void camAni(float delay, const std::string& state) override;
    void playCamAnimation(float delay, const std::string& state) override;

    // The skill buttons.
    SkillBar& skillBar() { return skillBar_; }
    const SkillBar& skillBar() const { return skillBar_; }

    // --- End of the level (LevelEnd)
    LevelEnd& end() { return end_; }
    const LevelEnd& end() const { return end_; }
    void gameVictory() { end_.gameVictory(); }
    void gameLose() override { end_.gameLose(); }
    void continuePlay() { end_.continuePlay(); }
    void loadScene(const std::string& scene) { end_.loadScene(scene); }
    void loadSceneHome();
    void openPopupGamePause() { end_.openPopupGamePause(); }

    // --- Music and sounds (GameManagerEnd.cpp)
    void setVolumeCharacter(float volume);
    void openShop();
    void soundBgHeroDyingOutControl() override;
    void soundBgReset();
    void delayAudioBg();
    void playAudioClick();
    void stopMusic();

  private:
    Routine openingRoutine();
    Routine tutorialEnding();
    Routine camShake(float delay, std::string state);

    // Parses the level's resource; null (and the popup shown) when it cannot be played.
    std::unique_ptr<LevelData> loadLevelResource(const std::string& path);
    void showLevelMissing(const std::string& detail);
    void openTheWay(float triggerX, float limit);

    Parts parts_;
    std::shared_ptr<LevelRun> run_ = std::make_shared<LevelRun>();
    SkillBar skillBar_{*this};
    LevelContinues continues_{*this};
    HeroControls controls_{*this};
    LevelWaves waves_{*this};
    LevelEnd end_{*this};
    bool levelBroken_ = false;
    int rd_ = 0;
    int levelHeroBefore_ = 0;
    std::vector<std::string> itemCode_;
    int percentDropMaterial_ = 0;
    EnemiesDefine* listEnemies_ = nullptr;
    bool isHeroDyingOut_ = false;
    bool isTestGame_ = false;
    bool tutorialDone_ = false;

    Connection videoListener_;

  private:
    static GameManager* current_;
};
