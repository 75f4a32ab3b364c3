/*
 * Shows and pays the result of a level. The levelEnded signal starts showDelayed, which waits,
 * restores the time scale and calls show; that wraps showAndPay in one transaction. showAndPay
 * pays the tallies, sets up the win or loss view, keeps the best time and fills in the figures.
 * After a win the buttons stay locked until onStarsCounted arms them and checks for a level-up,
 * while after a loss showAndPay does both itself. payout_ remembers what has been paid, which
 * matters when a level is continued and ends a second time.
 */
#include "ui/result/GameResult.h"

#include "play/run/LevelSignals.h"

#include <optional>

#include "model/data/GameConfig.h"
#include "model/holder/DataHolder.h"
#include "model/level/HighScore.h"
#include "model/level/TutorialData.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/UIBuilder.h"
#include "play/level/GameManager.h"
#include "play/level/Timer.h"
#include "play/run/LevelRun.h"
#include "ui/hud/UIHeroInfo.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/result/LevelUpPopup.h"

Current<GameResult> GameResult::current_;

GameResult::GameResult() {
    current_.set(this);
    // Only the current result screen follows the level.
    LevelSignals& level = LevelSignals::get();
    listeners_.push_back(level.levelEnded.connect([this](bool won, float delay) {
        if (current_.get() == this) show(won, delay);
    }));
    listeners_.push_back(level.levelContinued.connect([this] {
        if (current_.get() == this && parts_.popup) parts_.popup->setActive(false);
    }));
    listeners_.push_back(level.itemPickedUp.connect([this](const std::string& item) {
        if (current_.get() == this) pickUpScroll(item);
    }));
}

GameResult::~GameResult() {
    current_.clear(this);
}

void GameResult::start() {
    // Claims the place again, in case another result screen was constructed since; the listeners
    // act only for the current one.
    current_.set(this);
    navigation_.offerGift();
    if (!gameManager_) gameManager_ = GameManager::current();
    navigation_.followLevel(gameManager_);
}

void GameResult::update() {
    if (!parts_.popup || !parts_.popup->activeInHierarchy() || !Input::getKeyDown(KeyCode::Escape)) return;
    if (SceneManager::activeScene().name() != "MainMenu") EscapeCloser::pressTop();
}

LevelRun& GameResult::run() {
    // The choice is made on first use and then kept: an attached run comes first, then the run
    // shared by the level, then a new one if there is no level. A run attached later still
    // replaces it.
    if (!run_) {
        GameManager* level = gameManager_ ? gameManager_ : GameManager::current();
        run_ = level ? level->shareRun() : std::make_shared<LevelRun>();
    }
    return *run_;
}

// Both bounds are inclusive: 61 gives 3 stars, 60 and 31 give 2, 30 and 0 give 1. A win therefore
// has at least one star, and 0 stars stand for a loss.
int GameResult::starsFor(int secondsLeft) {
    if (secondsLeft >= 61) return 3;
    if (secondsLeft >= 31) return 2;
    return 1;
}

Routine GameResult::showDelayed(bool isWin, float timeDelay) {
    co_await WaitForSeconds{timeDelay};
    // The wait above runs in game time, so at a time scale of 0.5 a delay of 2 takes 4 real
    // seconds. The scale goes back to 1 only once the wait is over.
    Time::setTimeScale(1.0f);
    show(isWin);
}

void GameResult::show(bool isWin, float timeDelay) {
    startRoutine(showDelayed(isWin, timeDelay));
}

void GameResult::show(bool isWin) {
    // payout_ lives in this object and not in the store, so it needs its own copy to go back to if
    // paying fails.
    const ResultPayout paidBefore = payout_;
    try {
        // The whole payout is one transaction: currencies, experience, items, counters, best time.
        PrefsTransaction payout;
        showAndPay(isWin);
    } catch (...) {
        // Undone in the store and in the records: the tallies count as unpaid again.
        payout_ = paidBefore;
        // The transaction was already destroyed when the exception left the try block, before
        // payout_ was restored. The error still goes on to the caller.
        throw;
    }
}

void GameResult::playOutcome(const std::shared_ptr<const AudioClip>& clip) {
    if (parts_.audio && clip) {
        parts_.audio->setClip(clip);
        parts_.audio->play();
    }
}

void GameResult::showAndPay(bool isWin) {
    // Read once, so the stars, the best time and the figures rest on the same number. Without a
    // timer it is 0, which rates a win at 1 star.
    timeRemaining_ = Timer::current() ? Timer::current()->getTimeRemaining() : 0;
    if (gameManager_) gameManager_->setVolumeCharacter(0);
    if (parts_.audio) parts_.audio->setVolume(AudioSettings::music());
    if (parts_.popup) parts_.popup->setActive(true);
    navigation_.offerGift();

    // Paid after a win and a loss alike, and before the level-up check and the hero level display,
    // which both need the new experience counted.
    payout_.pay(run(), tiles_);

    DataHolder* holder = DataHolder::current();
    PlayerData* player = holder ? holder->playerData() : nullptr;
    const bool tutorialPending = holder && holder->tutorialData() && holder->tutorialData()->hasTutorial();

    if (isWin) {
        // Armed again by the end of the star animation (a loss before a continue armed them).
        navigation_.setCanClick(false);
        navigation_.setColorButtonGift();
        playOutcome(parts_.audioVictory);
        numStar_ = starsFor(timeRemaining_);
        figures_.showWin(numStar_);
        if (holder) {
            if (holder->missionData()) holder->missionData()->addDone("PASS-LEVEL", 1);
            if (holder->achievementData()) holder->achievementData()->addDone("PASS-LEVEL", 1);
        }
        if (player) player->addTotalPassLevel(1);
    } else {
        playOutcome(parts_.audioDefeat);
        figures_.showLose();
        navigation_.showLoseButtons();
        numStar_ = 0;
        checklevelUp();
        const int videos = gameManager_ ? gameManager_->continues().countWatchVideo_playAgain() : 0;
        const int rubies = gameManager_ ? gameManager_->continues().countRuby_playAgain() : 0;
        // A ruby continue needs a use left under the configured limit and, in a level, an entry in
        // the price table. The second test keeps the index below inside the table: after one ruby
        // continue the price is the second entry.
        const bool rubyLeft =
            rubies < GameConfig::numPlayAgainRuby() &&
            (!gameManager_ || rubies < static_cast<int>(LevelContinues::rubies_value.size()));
        std::optional<int> rubyPrice;
        if (rubyLeft && gameManager_)
            rubyPrice = LevelContinues::rubies_value[static_cast<std::size_t>(rubies)];
        figures_.showContinueOffers(videos < GameConfig::numPlayAgainVideo(), rubyLeft, rubyPrice);
        // No star animation follows a loss, so the home button is armed here.
        navigation_.setCanClick(true);
    }

    // numStar_ is 0 to 3 here, so the table needs an entry for a loss too.
    const int goldBonus = ResultPayout::starBonus[static_cast<std::size_t>(numStar_)];
    // The bonus shown beside the stars is paid with the takings, once.
    if (player) payout_.payStarBonus(*player, goldBonus);

    const int difficult = DataHolder::difficulty();
    HighScore& scores = HighScore::current();
    const auto record = scores.getRecord(run().levelName(), difficult);
    timeRecord_ = record ? record->time : 0;
    // A time of 0 counts as no record, and more seconds left is better: with 40 kept, a win at 55
    // replaces it, while one at 40 or 30 leaves it alone. The first win is written even with 0
    // seconds left.
    if (isWin && (timeRecord_ == 0 || timeRecord_ < timeRemaining_)) {
        scores.setRecord(run().levelName(), timeRemaining_, numStar_, difficult);
        timeRecord_ = timeRemaining_;
    }

    // After the best time is kept: a first win opens the next level.
    if (isWin)
        navigation_.showWinButtons(tutorialPending, ResultNavigation::nextLevelUnlocked(run().levelName()));

    figures_.showTallies(timeRemaining_, timeRecord_, run().earnedCoin(), run().earnedExp(),
                         run().earnedRuby(), goldBonus);
    if (player) {
        const int next = player->getNextLevelExp();
        // A requirement of 0 or less shows a full bar, which also avoids dividing by zero.
        figures_.showHeroLevel(player->shownLevel(),
                               next > 0 ? static_cast<float>(player->exp()) / next : 1.0f);
        if (UIHeroInfo::current()) player->setBestCombo(UIHeroInfo::current()->comboMax());
    }

    navigation_.showUpgrade(!tutorialPending);
}

void GameResult::checklevelUp() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData()) return;
    PlayerData& player = *holder->playerData();
    int old = player.level();
    // The level held before the run comes from the level controller, or from the popup's cached
    // value when there is no controller. With neither, old starts as the current level.
    if (gameManager_)
        old = gameManager_->levelHeroBefore();
    else if (LevelUpPopup::current())
        old = LevelUpPopup::current()->cacheOldLevel();
    // Shown after a loss and again after the win that follows a continue: the reward is paid once.
    old = payout_.levelUpFrom(old);
    const int now = player.level();
    if (now <= old) return;
    // The payment comes before the popup is looked up, so the reward doesn't depend on the popup
    // being there.
    payout_.payLevelUp(player, now);
    if (LevelUpPopup::current()) LevelUpPopup::current()->showLevelUp(old, now);
}

void GameResult::onStarsCounted() {
    navigation_.setCanClick(true);
    checklevelUp();
    if (StarRuleTutorial::pending() && SceneManager::activeScene().name() != "MainMenu")
        tutorial_.showTutorial();
}

GameObject& GameResult::build(Transform& canvas) {
    RectTransform& root = UIBuilder::panel(canvas.gameObject(), "GameResult", RectTransformData::stretch());
    GameObject& obj = root.gameObject();
    GameResult& r = obj.addComponent<GameResult>();
    r.parts_.audio = &obj.addComponent<AudioSource>();
    // The click has a source of its own, because playOutcome swaps the clip on parts_.audio.
    AudioSource& click = obj.addComponent<AudioSource>();
    click.setClip(AudioClips::get("ui/click"));
    r.parts_.audioVictory = AudioClips::get("result/victory");
    r.parts_.audioDefeat = AudioClips::get("result/defeat");

    RectTransform& popup = UIBuilder::panel(root, "Popup", RectTransformData::stretch());
    r.parts_.popup = &popup.gameObject();
    UIBuilder::image(popup, "Dimmer", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(popup, "Panel", RectTransformData::centered(900, 600));
    UIBuilder::image(panel, "Frame", RectTransformData::stretch(), "ui/result-frame");

    r.figures_.wire(ResultFigures::build(panel));
    // Reward tiles, moved a step at a time by the two arrows.
    r.tiles_.wire(RewardTiles::build(panel, root, r));
    r.navigation_.wire(ResultNavigation::build(panel, popup, &click, r));
    r.tutorial_.wire(StarRuleTutorial::build(popup, r));

    popup.gameObject().setActive(false);
    LevelUpPopup::build(canvas);
    return obj;
}
