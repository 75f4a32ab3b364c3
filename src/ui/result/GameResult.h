#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"
#include "platform/core/Routine.h"

class Animator;
class AudioClip;
class AudioSource;
class Button;
class GameManager;
class GameObject;
class Image;
class StarAudio;
class Text;
class LevelRun;
class Transform;

// The result screen of a level: pays the tallies into the player record and the inventory (after a loss
// too), rates a win by the time left, keeps the best time, and offers the ways out.
class GameResult : public Behaviour {
public:
    // The result screen of the level scene; registered when it starts.
    static GameResult* current() { return current_; }

    // What the result pays: the run handed over (a skipped level's), else the level controller's.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run();

    // Gold shown beside the stars, by star count (only shown, never paid).
    static constexpr std::array<int, 4> starBonus{0, 50, 150, 500};
    static constexpr const char* tutorialKey = "gameResultTutorial";
    // Shift of the reward tiles per drag step, and the step's length.
    static constexpr float dragStep = 1.3f;
    static constexpr float dragTime = 0.1f;

    Text* txtTime = nullptr;
    Text* txtRecord = nullptr;
    Text* txtGold = nullptr;
    Text* txtRuby = nullptr;
    Text* txtExp = nullptr;
    Text* txtBonus = nullptr;
    Text* txtLevel = nullptr;
    Image* levelSlider = nullptr;
    GameObject* groupLose = nullptr;
    GameObject* groupWin = nullptr;
    int timeRemaining = 0;
    Animator* starAnimator = nullptr;
    int numStar = 0;
    int goldBonus = 0;
    GameObject* popup = nullptr;
    GameObject* scrollParent = nullptr;
    GameObject* child = nullptr;     // material tile template
    GameObject* childItem = nullptr; // scroll tile template
    bool canMove = true;
    AudioSource* _audio = nullptr;
    std::shared_ptr<const AudioClip> audio_victory;
    std::shared_ptr<const AudioClip> audio_defeat;
    int timeRecord = 0;
    GameObject* giftGroup = nullptr;
    AudioSource* _audioClick = nullptr;
    Image* btnWatchVideo = nullptr;
    Image* btnRuby = nullptr;
    Image* img_btnGift = nullptr;
    GameManager* _gameManager = nullptr; // absent outside a level scene
    bool can_click = false;
    Text* txtButtonRuby = nullptr;
    bool canGetGift = true;
    AudioSource* _audioBG = nullptr;
    // Scroll codes picked up in this level, in pickup order (filled by the item pickups).
    std::vector<std::string> itemEat;
    GameObject* canvasBtnHome = nullptr;
    GameObject* panelTutorial = nullptr;
    Text* txtTutorial = nullptr;
    int countTutorial = 0;
    Button* btnNextWin = nullptr;
    Button* btnRateWin = nullptr;
    GameObject* groupUpgrade = nullptr;
    bool stateUpgrade = false;

    // Not part of the scene: the star animation's companion, and what the result paid already, so that a
    // level lost, continued and ended again pays only what was collected after the first result.
    StarAudio* starAudio = nullptr;

    GameResult();
    ~GameResult() override;
    void start() override;

    // Waits timeDelay seconds of game time, sets the time scale back to 1 and shows the result.
    Routine showDelayed(bool isWin, float timeDelay);
    // Starts showDelayed.
    void show(bool isWin, float timeDelay);
    // Builds and pays the result.
    void show(bool isWin);
    // Shows the level-up popup (and pays its reward once) when the hero's level rose.
    void checklevelUp();
    void setColorButtonGift();

    // Buttons.
    void btnNext();
    void btnLoadSceneHome();
    void btnSkillTree();
    void btnItemUpgrade();
    void btnRateUs();
    void btnUpgrade();
    void btnGift();
    void dragLeft();
    void dragRight();
    // One step of the star-rule explanation per tap.
    void showTutorial();

    // 3 stars from 61 s left, 2 from 31 s, else 1.
    static int starsFor(int secondsLeft);
    // "2: 5" for 125 s: no leading zeros.
    static std::string numToTime(int seconds);
    // The level after the selected one: the next level, or level 1 of the next map after level 20.
    static void selectNextLevel();
    // The store page of the game, opened by the rate buttons.
    static std::string storeUrl();

    // Makes the result screen under the level's UI canvas: this controller (always active), the result
    // panel `popup` (hidden) with the win and lose groups, texts, tiles, buttons, the tutorial panel, the
    // level-up popup and the star animation. Returns the controller's object.
    static GameObject& build(Transform& canvas);

private:
    // show's work, inside the payout's transaction.
    void showAndPay(bool isWin);
    void pay();
    void addTile(GameObject* templ, const std::string& icon, const std::string& icon2, const std::string& count);
    void playClick();
    // Returns the enemies to the pool and leaves for the menu.
    void leaveToMenu();
    void stopBackgroundMusic();
    Routine rearmMove();

    int paidCoin_ = 0;
    int paidRuby_ = 0;
    std::array<int, 12> paidItems_{};
    std::size_t paidScrolls_ = 0;
    // The level the level-up reward was last paid for in this level (-1: none yet).
    int rewardedLevel_ = -1;
    bool leaving_ = false;

  private:
    std::vector<Connection> listeners_;

  private:
    static GameResult* current_;
    std::shared_ptr<LevelRun> run_;
};
