#pragma once
#include <string>

class AudioSource;
class Button;
class GameManager;
class GameObject;
class GameResult;
class Image;
class RectTransform;

// The ways out of the result panel: home, the next level (or the store page while the menu tour waits),
// the special gift, and the shortcuts to the upgrade screens. Home and Next wait until the result is armed.
class ResultNavigation {
  public:
    static constexpr const char* lockedNextText = "Win this level first to open the next one.";

    struct Parts {
        GameObject* canvasBtnHome = nullptr;
        Button* btnNextWin = nullptr;
        Button* btnRateWin = nullptr;
        Button* btnRetry = nullptr;
        Image* imgBtnGift = nullptr;
        GameObject* giftGroup = nullptr;
        GameObject* groupUpgrade = nullptr;
        AudioSource* audioClick = nullptr;
    };

    // The button row under panel, the upgrade shortcuts and the gift panel under popup, all hidden but the
    // row; the buttons go through the owner. audioClick is the click every button plays.
    static Parts build(RectTransform& panel, RectTransform& popup, AudioSource* audioClick,
                       GameResult& owner);
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // The level it leaves; absent outside a level scene.
    void followLevel(GameManager* gameManager);

    // Home and Next are usable: after the star animation of a win, at once after a loss.
    bool canClick() const { return canClick_; }
    void setCanClick(bool on) { canClick_ = on; }
    // A fresh result offers the gift again, unless this level's gift was already used: a result shown
    // again after a continue holds the same takings.
    void offerGift() { canGetGift_ = !giftTaken_; }
    bool canGetGift() const { return canGetGift_; }
    // The special gift was paid: it is not offered again and its button greys.
    void takeGift();
    // The gift button's colour: grey once the gift is taken.
    void setColorButtonGift();
    // The win's buttons: Next (when the next level is open), or "Rate us" while the menu tour waits;
    // Retry on both faces.
    void showWinButtons(bool tutorialPending, bool nextOpen);
    // A loss offers Retry, never Next: the next level may still be locked.
    void showLoseButtons();
    // The upgrade shortcuts, open unless the menu tour waits.
    void showUpgrade(bool open);
    bool upgradeOpen() const { return stateUpgrade_; }

    void btnNext();
    // The same level again: the menu opens its panel before the level.
    void btnRetry();
    void btnLoadSceneHome();
    void btnSkillTree();
    void btnItemUpgrade();
    void btnRateUs();
    void btnUpgrade();
    void btnGift();

    // The level after the selected one: the next level, or level 1 of the next map after level 20.
    static void selectNextLevel();
    // The level after levelCode is open: levelCode has a won record at this difficulty.
    static bool nextLevelUnlocked(const std::string& levelCode);
    // The store page of the game, opened by the rate buttons.
    static std::string storeUrl();

  private:
    void playClick();
    // Returns the enemies to the pool and leaves for the menu.
    void leaveToMenu();
    void stopBackgroundMusic();

    Parts parts_;
    GameManager* gameManager_ = nullptr;
    AudioSource* audioBG_ = nullptr;
    bool canClick_ = false;
    bool canGetGift_ = true;
    bool giftTaken_ = false;
    bool stateUpgrade_ = false;
    bool leaving_ = false;
    bool nextOpen_ = false; // the level after the one left is open
};
