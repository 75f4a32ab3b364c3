#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "ui/result/ResultFigures.h"
#include "ui/result/ResultNavigation.h"
#include "ui/result/ResultPayout.h"
#include "ui/result/RewardTiles.h"
#include "ui/result/StarRuleTutorial.h"

class AudioClip;
class AudioSource;
class GameManager;
class GameObject;
class LevelRun;
class Transform;

// The result screen of a level: pays the tallies into the player record and the inventory (after a loss
// too), rates a win by the time left, keeps the best time, and offers the ways out. Each of those jobs
// is its own part; this one follows the level and runs them in order.
class GameResult : public Behaviour {
  public:
    // The result screen of the level scene; registered when it starts.
    static GameResult* current() { return current_.get(); }

    struct Parts {
        GameObject* popup = nullptr; // the result panel, hidden until a result
        AudioSource* audio = nullptr;
        std::shared_ptr<const AudioClip> audioVictory;
        std::shared_ptr<const AudioClip> audioDefeat;
    };

    // What the result pays: the run handed over (a skipped level's), else the level controller's.
    void attachRun(std::shared_ptr<LevelRun> run) { run_ = std::move(run); }
    LevelRun& run();

    GameResult();
    ~GameResult() override;
    void start() override;
    // In a level, Escape presses the close of the window on top (the menu's own controller does it there).
    void update() override;

    // Waits timeDelay seconds of game time, sets the time scale back to 1 and shows the result.
    Routine showDelayed(bool isWin, float timeDelay);
    // Starts showDelayed.
    void show(bool isWin, float timeDelay);
    // Builds and pays the result.
    void show(bool isWin);
    // Shows the level-up popup (and pays its reward once) when the hero's level rose.
    void checklevelUp();
    // The star animation has ended: the buttons are armed, the level-up checked, the star rule explained
    // on the first result.
    void onStarsCounted();
    // A scroll picked up in this level, paid with the result.
    void pickUpScroll(const std::string& code) { payout_.addPickedScroll(code); }
    // The reward strip's arrows: -1 left, +1 right.
    void dragTiles(int direction) { tiles_.drag(*this, direction); }

    // The last result shown: its stars (0 after a loss), the seconds left and the best time kept.
    int numStar() const { return numStar_; }
    int timeRemaining() const { return timeRemaining_; }
    int timeRecord() const { return timeRecord_; }

    const Parts& parts() const { return parts_; }
    const ResultFigures& figures() const { return figures_; }
    const ResultPayout& payout() const { return payout_; }
    const RewardTiles& tiles() const { return tiles_; }
    const ResultNavigation& navigation() const { return navigation_; }
    ResultNavigation& navigation() { return navigation_; }
    const StarRuleTutorial& tutorial() const { return tutorial_; }
    StarRuleTutorial& tutorial() { return tutorial_; }

    // 3 stars from 61 s left, 2 from 31 s, else 1.
    static int starsFor(int secondsLeft);

    // Makes the result screen under the level's UI canvas: this controller (always active), the result
    // panel `popup` (hidden) with the win and lose groups, texts, tiles, buttons, the tutorial panel, the
    // level-up popup and the star animation. Returns the controller's object.
    static GameObject& build(Transform& canvas);

  private:
    // show's work, inside the payout's transaction.
    void showAndPay(bool isWin);
    void playOutcome(const std::shared_ptr<const AudioClip>& clip);

    Parts parts_;
    ResultFigures figures_;
    ResultPayout payout_;
    RewardTiles tiles_;
    ResultNavigation navigation_;
    StarRuleTutorial tutorial_;
    GameManager* gameManager_ = nullptr; // absent outside a level scene
    int timeRemaining_ = 0;
    int numStar_ = 0;
    int timeRecord_ = 0;
    std::vector<Connection> listeners_;

    std::shared_ptr<LevelRun> run_;

    static Current<GameResult> current_;
};
