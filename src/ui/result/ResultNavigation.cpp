/*
 * Carries the player from a finished level back to the menu, and leaves notes for the menu on what
 * to open there. Each button handler plays the click and, if it leaves the scene, records its
 * choice in DataHolder or NextLevelRequest before calling leaveToMenu, the single exit. Home,
 * Next, Retry and the gift also wait for canClick_, which the owner sets. build wires the buttons
 * through a handle to the owning GameResult, so a click reaches whatever navigation object that
 * owner holds at the time.
 */
#include "ui/result/ResultNavigation.h"

#include "model/data/GameConfig.h"
#include "model/data/NextLevelRequest.h"
#include "model/data/Notices.h"
#include "model/holder/DataHolder.h"
#include "model/level/HighScore.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AppIdentity.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UIBuilder.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/level/GameManager.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/result/GameResult.h"
#include "ui/result/SpecialGift.h"

namespace {

// Levels are selected from 1 to this number within a map.
constexpr int levelsPerMap = 20;

void setShown(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
void setShown(Button* b, bool on) {
    if (b) b->gameObject().setActive(on);
}

} // namespace

// The first controller given is kept and later ones are ignored. The music source is looked up
// again on each call until one is found, so a repeated call can fill it in.
void ResultNavigation::followLevel(GameManager* gameManager) {
    if (!gameManager_) gameManager_ = gameManager;
    if (!audioBG_ && gameManager_) audioBG_ = gameManager_->parts().bgAudio;
}

// nextOpen is stored as well as shown, because btnNext tests it again on a press. With no tour
// waiting and the next level locked, neither Next nor "Rate us" appears.
void ResultNavigation::showWinButtons(bool tutorialPending, bool nextOpen) {
    nextOpen_ = nextOpen;
    setShown(parts_.btnNextWin, !tutorialPending && nextOpen);
    setShown(parts_.btnRateWin, tutorialPending);
    setShown(parts_.btnRetry, true);
}

// Clearing nextOpen_ makes btnNext post the locked notice instead of moving on, should it still be
// called after a loss.
void ResultNavigation::showLoseButtons() {
    nextOpen_ = false;
    setShown(parts_.btnNextWin, false);
    setShown(parts_.btnRateWin, false);
    setShown(parts_.btnRetry, true);
}

// No record at the current difficulty counts as locked, even if the level was won at another one.
bool ResultNavigation::nextLevelUnlocked(const std::string& levelCode) {
    const auto record = HighScore::current().getRecord(levelCode, DataHolder::difficulty());
    return record && record->numStar >= 1;
}

// Sets the visibility at once, without the animation, and keeps stateUpgrade_ in step so that the
// next press of btnUpgrade plays the right direction.
void ResultNavigation::showUpgrade(bool open) {
    setShown(parts_.groupUpgrade, open);
    stateUpgrade_ = open;
}

// Map 2 level 7 becomes map 2 level 8, while map 2 level 20 becomes map 3 level 1.
void ResultNavigation::selectNextLevel() {
    if (DataHolder::selectedLevel() < levelsPerMap) {
        DataHolder::setSelectedLevel(DataHolder::selectedLevel() + 1);
    } else {
        DataHolder::setSelectedMap(DataHolder::selectedMap() + 1);
        DataHolder::setSelectedLevel(1);
    }
}

// The market scheme is opened by the store app on Android, not by a web page.
std::string ResultNavigation::storeUrl() {
    return "market://details?id=" + AppIdentity::packageId();
}

void ResultNavigation::setColorButtonGift() {
    if (parts_.imgBtnGift) parts_.imgBtnGift->setColor(canGetGift_ ? Color::white() : Color::grey());
}

// giftTaken_ stays set, so a later offerGift cannot bring the gift back. The flags change before
// the colour, which is chosen from canGetGift_.
void ResultNavigation::takeGift() {
    giftTaken_ = true;
    canGetGift_ = false;
    setColorButtonGift();
}

// The volume is read from the settings on each click, so a change there applies to the next press;
// at zero nothing is played.
void ResultNavigation::playClick() {
    AudioSource* click = parts_.audioClick;
    if (!click || AudioSettings::sound() <= 0.0f) return;
    if (click->volume() != AudioSettings::sound()) click->setVolume(AudioSettings::sound());
    click->play();
}

void ResultNavigation::stopBackgroundMusic() {
    if (audioBG_) audioBG_->stop();
}

void ResultNavigation::leaveToMenu() {
    // One way out: a second press while the menu loads would start a second load.
    if (leaving_) return;
    leaving_ = true;
    if (gameManager_) {
        // The controller's leaving also returns the waiting bosses to the pool.
        gameManager_->loadScene("MainMenu");
        return;
    }
    // Without a controller to do it, the enemies go back to the pool here, before the scene load
    // starts.
    if (EnemiesPooling* pool = EnemiesPooling::current()) pool->disableAll();
    SceneManager::loadSceneAsync("MainMenu");
}

// Both early returns come before the selection changes, so an unarmed or locked press leaves the
// selected level as it was.
void ResultNavigation::btnNext() {
    playClick();
    if (!canClick_) return;
    if (!nextOpen_) {
        Notices::post({lockedNextText, "", "", {}});
        return;
    }
    stopBackgroundMusic();
    selectNextLevel();
    NextLevelRequest::request();
    leaveToMenu();
}

// Leaves the selected level alone, so the request is for the level just played. nextOpen_ is not
// tested, as Retry is offered after a loss too.
void ResultNavigation::btnRetry() {
    playClick();
    if (!canClick_) return;
    stopBackgroundMusic();
    NextLevelRequest::request();
    leaveToMenu();
}

void ResultNavigation::btnLoadSceneHome() {
    playClick();
    if (!canClick_) return;
    stopBackgroundMusic();
    leaveToMenu();
}

// Does not wait for canClick_, unlike Home. The flag is set before leaving so that it is in place
// when the menu loads.
void ResultNavigation::btnSkillTree() {
    playClick();
    DataHolder::setShowUpgradeSkill(true);
    leaveToMenu();
}

void ResultNavigation::btnItemUpgrade() {
    playClick();
    DataHolder::setShowUpgradeItem(true);
    leaveToMenu();
}

// Opens the store page without leaving the result panel.
void ResultNavigation::btnRateUs() {
    playClick();
    UrlOpener::openURL(storeUrl());
}

// The state flips first, and the animation is picked from the new value: a closed panel becomes
// open and plays "openUpgrade".
void ResultNavigation::btnUpgrade() {
    playClick();
    stateUpgrade_ = !stateUpgrade_;
    if (!parts_.groupUpgrade) return;
    if (auto* anim = parts_.groupUpgrade->getComponent<Animator>())
        anim->play(stateUpgrade_ ? "openUpgrade" : "closeUpgrade");
}

// Only opens the gift panel; the gift counts as used once takeGift is called.
void ResultNavigation::btnGift() {
    playClick();
    if (canClick_ && canGetGift_) setShown(parts_.giftGroup, true);
}

ResultNavigation::Parts ResultNavigation::build(RectTransform& panel, RectTransform& popup,
                                                AudioSource* audioClick, GameResult& owner) {
    Parts parts;
    parts.audioClick = audioClick;
    Handle<GameResult> self(&owner);
    // Turns a member function into a click listener. The owner is resolved on each click, and the
    // press is dropped if it no longer exists.
    auto on = [self](void (ResultNavigation::*fn)()) {
        return [self, fn] {
            if (GameResult* g = self.get()) (g->navigation().*fn)();
        };
    };

    RectTransform& home =
        UIBuilder::panel(panel, "CanvasBtnHome", RectTransformData::centeredAt(450, 530, 900, 90));
    parts.canvasBtnHome = &home.gameObject();
    Button& homeBtn = UIBuilder::button(home, "BtnHome", RectTransformData::centeredAt(160, 45, 180, 70),
                                        "ui/button-home", "Home", 26);
    homeBtn.onClick.addListener(on(&ResultNavigation::btnLoadSceneHome));
    EscapeCloser::mark(homeBtn);
    UIBuilder::button(home, "BtnGift", RectTransformData::centeredAt(360, 45, 140, 70), "ui/button-gift",
                      "Gift", 26)
        .onClick.addListener(on(&ResultNavigation::btnGift));
    // Found by name because the chained call above keeps no reference, so both names must stay
    // equal.
    parts.imgBtnGift = home.transform().find("BtnGift")->gameObject().getComponent<Image>();
    parts.btnNextWin = &UIBuilder::button(home, "BtnNext", RectTransformData::centeredAt(720, 45, 220, 70),
                                          "ui/button-green", "Next", 28);
    parts.btnNextWin->onClick.addListener(on(&ResultNavigation::btnNext));
    // Takes the same spot as Next, which is why showWinButtons shows at most one of the two.
    parts.btnRateWin = &UIBuilder::button(home, "BtnRate", RectTransformData::centeredAt(720, 45, 220, 70),
                                          "ui/button-green", "Rate us", 28);
    parts.btnRateWin->onClick.addListener(on(&ResultNavigation::btnRateUs));
    parts.btnRateWin->gameObject().setActive(false);
    parts.btnRetry = &UIBuilder::button(home, "BtnRetry", RectTransformData::centeredAt(525, 45, 150, 70),
                                        "ui/button", "Retry", 26);
    parts.btnRetry->onClick.addListener(on(&ResultNavigation::btnRetry));

    // The shortcut panel to the upgrade screens.
    RectTransform& upgrade =
        UIBuilder::panel(popup, "GroupUpgrade", RectTransformData::anchored({1, 0.5f}, {180, 260}, {-10, 0}));
    parts.groupUpgrade = &upgrade.gameObject();
    // The state names must match those played by btnUpgrade.
    upgrade.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"openUpgrade", 0.3f, false}, {"closeUpgrade", 0.3f, false}});
    UIBuilder::button(upgrade, "BtnUpgrade", RectTransformData::centeredAt(90, 30, 160, 50), "ui/button",
                      "Upgrade", 22)
        .onClick.addListener(on(&ResultNavigation::btnUpgrade));
    UIBuilder::button(upgrade, "BtnItemUpgrade", RectTransformData::centeredAt(90, 110, 160, 70),
                      "ui/button-item", "Items", 22)
        .onClick.addListener(on(&ResultNavigation::btnItemUpgrade));
    UIBuilder::button(upgrade, "BtnSkillTree", RectTransformData::centeredAt(90, 200, 160, 70),
                      "ui/button-skill", "Skills", 22)
        .onClick.addListener(on(&ResultNavigation::btnSkillTree));
    upgrade.gameObject().setActive(false);

    parts.giftGroup = &SpecialGift::build(popup, audioClick, owner);
    return parts;
}
