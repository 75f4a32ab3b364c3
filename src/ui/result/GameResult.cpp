#include "ui/result/GameResult.h"

#include "play/run/LevelSignals.h"

#include <algorithm>
#include <tuple>

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "model/data/NextLevelRequest.h"
#include "play/run/LevelRun.h"
#include "play/enemies/EnemiesPooling.h"
#include "ui/result/LevelUpPopup.h"
#include "ui/result/StarAudio.h"
#include "model/events/AchievementData.h"
#include "model/events/MissionData.h"
#include "model/items/Inventory.h"
#include "model/items/ItemFactory.h"
#include "play/level/GameManager.h"
#include "model/level/HighScore.h"
#include "play/level/Timer.h"
#include "model/level/TutorialData.h"
#include "ui/hud/UIHeroInfo.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/services/AppIdentity.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/UIBuilder.h"
#include "model/progression/PlayerData.h"

GameResult* GameResult::current_ = nullptr;

namespace {

constexpr int levelsPerMap = 20;
// The tile container's drag step is in world units; the canvas is in pixels.
constexpr float pixelsPerUnit = 100.0f;

void setShown(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
void setShown(Behaviour* b, bool on) {
    if (b) b->gameObject().setActive(on);
}
void setText(Text* t, const std::string& s) {
    if (t) t->setText(s);
}
Color buttonColor(bool usable) { return usable ? Color::white() : Color::grey(); }

const char* tutorialTexts[] = {
    "If the time left is more 1 minutes , you will get 3 stars.",
    "If the time left is more 30 seconds, you will get 2 star,",
    "and  1 star if le time left is less 30 seconds.",
};

} // namespace

GameResult::GameResult() {
    current_ = this;
    // Only the current result screen follows the level.
    LevelSignals& level = LevelSignals::get();
    listeners_.push_back(level.levelEnded.connect([this](bool won, float delay) {
        if (current_ == this) show(won, delay);
    }));
    listeners_.push_back(level.levelContinued.connect([this] {
        if (current_ == this && popup) popup->setActive(false);
    }));
    listeners_.push_back(level.itemPickedUp.connect([this](const std::string& item) {
        if (current_ == this) itemEat.push_back(item);
    }));
}

GameResult::~GameResult() {
    if (current_ == this) current_ = nullptr;
}

void GameResult::start() {
    current_ = this;
    canGetGift = true;
    canMove = true;
    if (!_gameManager) _gameManager = GameManager::current();
    if (!_audioBG && _gameManager) _audioBG = _gameManager->parts().bgAudio;
}

LevelRun& GameResult::run() {
    if (!run_) {
        GameManager* level = _gameManager ? _gameManager : GameManager::current();
        run_ = level ? level->shareRun() : std::make_shared<LevelRun>();
    }
    return *run_;
}

int GameResult::starsFor(int secondsLeft) {
    if (secondsLeft >= 61) return 3;
    if (secondsLeft >= 31) return 2;
    return 1;
}

std::string GameResult::numToTime(int seconds) {
    seconds = std::max(seconds, 0);
    return std::to_string(seconds / 60) + ": " + std::to_string(seconds % 60);
}

void GameResult::selectNextLevel() {
    if (DataHolder::selectedlevel < levelsPerMap) {
        DataHolder::selectedlevel += 1;
    } else {
        DataHolder::selectedMap += 1;
        DataHolder::selectedlevel = 1;
    }
}

std::string GameResult::storeUrl() { return "market://details?id=" + AppIdentity::packageId; }

Routine GameResult::showDelayed(bool isWin, float timeDelay) {
    co_await WaitForSeconds{timeDelay};
    Time::setTimeScale(1.0f);
    show(isWin);
}

void GameResult::show(bool isWin, float timeDelay) { startRoutine(showDelayed(isWin, timeDelay)); }

void GameResult::pay() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData || !holder->inventory) return;
    PlayerData& player = *holder->playerData;
    // A level lost, continued and ended again shows its result twice: only what came after the first
    // result is paid the second time.
    const int coin = std::max(0, run().earnedCoin() - paidCoin_);
    const int ruby = std::max(0, run().earnedRuby() - paidRuby_);
    paidCoin_ = std::max(paidCoin_, run().earnedCoin());
    paidRuby_ = std::max(paidRuby_, run().earnedRuby());
    player.addGold(coin);
    player.addRuby(ruby);

    for (std::size_t i = 0; i < run().materials().size(); ++i) {
        const int count = run().materials()[i] - paidItems_[i];
        if (count <= 0) continue;
        paidItems_[i] = run().materials()[i];
        ResourceItemInven item = ItemFactory::makeAResItem(static_cast<int>(i), count);
        addTile(child, "item/" + item.code, "", "+" + std::to_string(count));
        holder->inventory->pickUpAItem(item);
    }
    for (; paidScrolls_ < itemEat.size(); ++paidScrolls_) {
        const std::string& code = itemEat[paidScrolls_];
        addTile(childItem, "item/" + code, "item/scroll", "");
        holder->inventory->pickUpAItem(ItemFactory::makeAScrollItem(code));
    }
}

void GameResult::addTile(GameObject* templ, const std::string& icon, const std::string& icon2,
                         const std::string& count) {
    if (!templ || !scrollParent) return;
    const std::size_t index = scrollParent->transform().childCount();
    Image& tile = UIBuilder::image(*scrollParent, templ->name(),
                                   RectTransformData::centeredAt(60.0f + 110.0f * static_cast<float>(index), 55, 100, 100),
                                   icon2.empty() ? "ui/tile" : icon2);
    UIBuilder::image(tile, "Icon", RectTransformData::centered(70, 70), icon);
    if (!count.empty())
        UIBuilder::text(tile, "Count", RectTransformData::anchored({1, 1}, {90, 30}), count, 20, Color::white(),
                        Text::Alignment::LowerRight);
}

void GameResult::show(bool isWin) {
    const auto paidBefore = std::make_tuple(paidCoin_, paidRuby_, paidItems_, paidScrolls_, rewardedLevel_);
    try {
        // The whole payout is one transaction: currencies, experience, items, counters, best time.
        PrefsTransaction payout;
        showAndPay(isWin);
    } catch (...) {
        // Undone in the store and in the records: the tallies count as unpaid again.
        std::tie(paidCoin_, paidRuby_, paidItems_, paidScrolls_, rewardedLevel_) = paidBefore;
        throw;
    }
}

void GameResult::showAndPay(bool isWin) {
    timeRemaining = Timer::current() ? Timer::current()->getTimeRemaining() : 0;
    if (_gameManager) _gameManager->setVolumeCharacter(0);
    if (_audio) _audio->setVolume(PlayerPrefs::getFloat("MUSIC_VOLUME"));
    setShown(popup, true);
    canGetGift = true;

    pay();

    DataHolder* holder = DataHolder::current();
    PlayerData* player = holder ? holder->playerData.get() : nullptr;
    const bool tutorialPending = holder && holder->tutorialData && holder->tutorialData->hasTutorial();

    if (isWin) {
        // Armed again by the end of the star animation (a loss before a continue armed them).
        can_click = false;
        setColorButtonGift();
        if (_audio && audio_victory) {
            _audio->clip = audio_victory;
            _audio->play();
        }
        setShown(groupWin, true);
        setShown(groupLose, false);
        numStar = starsFor(timeRemaining);
        static const char* states[] = {"", "oneStar", "twoStar", "threeStar"};
        if (starAnimator) starAnimator->play(states[numStar]);
        if (starAudio)
            for (int n = 1; n <= numStar; ++n)
                starAudio->invoke([audio = starAudio, n] { audio->playAudio(n); }, 0.4f * static_cast<float>(n));
        if (holder) {
            if (holder->missionData) holder->missionData->addDone("PASS-LEVEL", 1);
            if (holder->achievementData) holder->achievementData->addDone("PASS-LEVEL", 1);
        }
        if (player) player->addTotalPassLevel(1);
        setShown(btnNextWin, !tutorialPending);
        setShown(btnRateWin, tutorialPending);
    } else {
        if (_audio && audio_defeat) {
            _audio->clip = audio_defeat;
            _audio->play();
        }
        setShown(groupWin, false);
        setShown(groupLose, true);
        numStar = 0;
        checklevelUp();
        const int videos = _gameManager ? _gameManager->continues().countWatchVideo_playAgain() : 0;
        if (btnWatchVideo) btnWatchVideo->setColor(buttonColor(videos < GameConfig::numPlayAgain_video));
        const int rubies = _gameManager ? _gameManager->continues().countRuby_playAgain() : 0;
        const bool rubyLeft = rubies < GameConfig::numPlayAgain_ruby &&
                              (!_gameManager || rubies < static_cast<int>(LevelContinues::rubies_value.size()));
        if (btnRuby) btnRuby->setColor(buttonColor(rubyLeft));
        if (rubyLeft && _gameManager)
            setText(txtButtonRuby, "-" + std::to_string(LevelContinues::rubies_value[static_cast<std::size_t>(rubies)]));
        // No star animation follows a loss, so the home button is armed here.
        can_click = true;
    }

    goldBonus = starBonus[static_cast<std::size_t>(numStar)];

    const int difficult = DataHolder::difficult;
    HighScore& scores = HighScore::current();
    const auto record = scores.getRecord(run().levelName(), difficult);
    timeRecord = record ? record->time : 0;
    if (isWin && (timeRecord == 0 || timeRecord < timeRemaining)) {
        scores.setRecord(run().levelName(), timeRemaining, numStar, difficult);
        timeRecord = timeRemaining;
    }

    setText(txtTime, numToTime(timeRemaining));
    setText(txtGold, "+" + std::to_string(run().earnedCoin()));
    setText(txtExp, "+" + std::to_string(run().earnedExp()));
    setText(txtRuby, "+" + std::to_string(run().earnedRuby()));
    setText(txtBonus, "+" + std::to_string(goldBonus));
    setText(txtRecord, numToTime(timeRecord));
    if (player) {
        setText(txtLevel, std::to_string(player->shownLevel()));
        const int next = player->getNextLevelExp();
        if (levelSlider) levelSlider->setFillAmount(next > 0 ? static_cast<float>(player->exp) / next : 1.0f);
        if (UIHeroInfo::current()) player->setBestCombo(UIHeroInfo::current()->comboMax);
    }

    setShown(groupUpgrade, !tutorialPending);
    stateUpgrade = !tutorialPending;
}

void GameResult::checklevelUp() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData) return;
    PlayerData& player = *holder->playerData;
    int old = player.level;
    if (_gameManager)
        old = _gameManager->levelHeroBefore();
    else if (LevelUpPopup::current())
        old = LevelUpPopup::current()->cacheOldLevel;
    // Shown after a loss and again after the win that follows a continue: the reward is paid once.
    old = std::max(old, rewardedLevel_);
    const int now = player.level;
    if (now <= old) return;
    const int gold = LevelUpPopup::rewardGold(now);
    const int ruby = LevelUpPopup::rewardRuby(now);
    {
        PrefsTransaction reward;
        player.addGold(gold);
        player.addRuby(ruby);
    }
    rewardedLevel_ = now;
    if (LevelUpPopup::current()) LevelUpPopup::current()->showLevelUp(old, now);
}

void GameResult::setColorButtonGift() {
    if (img_btnGift) img_btnGift->setColor(buttonColor(canGetGift));
}

void GameResult::playClick() {
    if (!_audioClick || GameConfig::soundVolume <= 0.0f) return;
    if (_audioClick->volume() != GameConfig::soundVolume) _audioClick->setVolume(GameConfig::soundVolume);
    _audioClick->play();
}

void GameResult::stopBackgroundMusic() {
    if (_audioBG) _audioBG->stop();
}

void GameResult::leaveToMenu() {
    // One way out: a second press while the menu loads would start a second load.
    if (leaving_) return;
    leaving_ = true;
    if (_gameManager) {
        // The controller's leaving also returns the waiting bosses to the pool.
        _gameManager->loadScene("MainMenu");
        return;
    }
    if (EnemiesPooling* pool = EnemiesPooling::current()) pool->disableAll();
    SceneManager::loadSceneAsync("MainMenu");
}

void GameResult::btnNext() {
    playClick();
    if (!can_click) return;
    stopBackgroundMusic();
    selectNextLevel();
    NextLevelRequest::request();
    leaveToMenu();
}

void GameResult::btnLoadSceneHome() {
    playClick();
    if (!can_click) return;
    stopBackgroundMusic();
    leaveToMenu();
}

void GameResult::btnSkillTree() {
    playClick();
    DataHolder::showUpgradeSkill = true;
    leaveToMenu();
}

void GameResult::btnItemUpgrade() {
    playClick();
    DataHolder::showUpgradeItem = true;
    leaveToMenu();
}

void GameResult::btnRateUs() {
    playClick();
    UrlOpener::openURL(storeUrl());
}

void GameResult::btnUpgrade() {
    playClick();
    stateUpgrade = !stateUpgrade;
    if (!groupUpgrade) return;
    if (auto* anim = groupUpgrade->getComponent<Animator>()) anim->play(stateUpgrade ? "openUpgrade" : "closeUpgrade");
}

void GameResult::btnGift() {
    playClick();
    if (can_click && canGetGift) setShown(giftGroup, true);
}

void GameResult::dragLeft() {
    if (!canMove || !scrollParent) return;
    auto* rect = scrollParent->getComponent<RectTransform>();
    if (!rect) return;
    canMove = false;
    const Vec2 from = rect->anchoredPosition();
    const Vec2 to = from + Vec2{dragStep * pixelsPerUnit, 0};
    Tween::value(*scrollParent, from.x, to.x, dragTime, [rect, from](float x) {
        rect->setAnchoredPosition({x, from.y});
    });
    startRoutine(rearmMove());
}

void GameResult::dragRight() {
    if (!canMove || !scrollParent) return;
    auto* rect = scrollParent->getComponent<RectTransform>();
    if (!rect) return;
    canMove = false;
    const Vec2 from = rect->anchoredPosition();
    const Vec2 to = from - Vec2{dragStep * pixelsPerUnit, 0};
    Tween::value(*scrollParent, from.x, to.x, dragTime, [rect, from](float x) {
        rect->setAnchoredPosition({x, from.y});
    });
    startRoutine(rearmMove());
}

Routine GameResult::rearmMove() {
    co_await WaitForSeconds{dragTime};
    canMove = true;
}

void GameResult::showTutorial() {
    if (countTutorial >= 4) return;
    countTutorial += 1;
    if (countTutorial <= 3) {
        setShown(panelTutorial, true);
        setText(txtTutorial, tutorialTexts[countTutorial - 1]);
        return;
    }
    setShown(panelTutorial, false);
    PlayerPrefs::setInt(tutorialKey, 1);
}

GameObject& GameResult::build(Transform& canvas) {
    RectTransform& root = UIBuilder::panel(canvas.gameObject(), "GameResult", RectTransformData::stretch());
    GameObject& obj = root.gameObject();
    GameResult& r = obj.addComponent<GameResult>();
    r._audio = &obj.addComponent<AudioSource>();
    r._audioClick = &obj.addComponent<AudioSource>();
    r._audioClick->clip = AudioClips::get("ui/click");
    r.audio_victory = AudioClips::get("result/victory");
    r.audio_defeat = AudioClips::get("result/defeat");
    Handle<GameResult> self(&r);
    auto on = [self](void (GameResult::*fn)()) {
        return [self, fn] {
            if (GameResult* g = self.get()) (g->*fn)();
        };
    };

    RectTransform& popup = UIBuilder::panel(root, "Popup", RectTransformData::stretch());
    r.popup = &popup.gameObject();
    UIBuilder::image(popup, "Dimmer", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(popup, "Panel", RectTransformData::centered(900, 600));
    UIBuilder::image(panel, "Frame", RectTransformData::stretch(), "ui/result-frame");

    // Win: title and stars; the star animation's end arms the buttons.
    RectTransform& win = UIBuilder::panel(panel, "GroupWin", RectTransformData::centeredAt(450, 90, 900, 160));
    r.groupWin = &win.gameObject();
    UIBuilder::text(win, "Title", RectTransformData::centeredAt(450, 30, 500, 50), "VICTORY", 44, Color::yellow());
    Image& stars = UIBuilder::image(win, "Stars", RectTransformData::centeredAt(450, 110, 330, 100), "result/stars");
    r.starAnimator = &stars.gameObject().addComponent<Animator>(std::vector<Animator::State>{
        {"idle", 0.0f, false}, {"oneStar", 1.0f, false}, {"twoStar", 1.5f, false}, {"threeStar", 2.0f, false}});
    r.starAudio = &stars.gameObject().addComponent<StarAudio>();
    r.starAudio->_audio = &stars.gameObject().addComponent<AudioSource>();
    r.starAudio->star1 = AudioClips::get("result/star1");
    r.starAudio->star2 = AudioClips::get("result/star2");
    r.starAudio->star3 = AudioClips::get("result/star3");
    for (const char* state : {"oneStar", "twoStar", "threeStar"})
        r.starAnimator->setEndCallback(state, [a = r.starAudio] { a->activeClick(); });

    // Lose: title and the two continue offers, handled by the level controller.
    RectTransform& lose = UIBuilder::panel(panel, "GroupLose", RectTransformData::centeredAt(450, 90, 900, 160));
    r.groupLose = &lose.gameObject();
    UIBuilder::text(lose, "Title", RectTransformData::centeredAt(450, 30, 500, 50), "DEFEAT", 44, Color::red());
    Button& video = UIBuilder::button(lose, "BtnWatchVideo", RectTransformData::centeredAt(330, 110, 220, 70), "ui/button-video",
                                      "Continue", 24);
    video.onClick.addListener([] {
        if (GameManager::current()) GameManager::current()->continues().watchVideo();
    });
    r.btnWatchVideo = video.gameObject().getComponent<Image>();
    Button& ruby = UIBuilder::button(lose, "BtnRuby", RectTransformData::centeredAt(570, 110, 220, 70), "ui/button-ruby");
    ruby.onClick.addListener([] {
        if (GameManager::current()) GameManager::current()->continues().continueRuby();
    });
    r.btnRuby = ruby.gameObject().getComponent<Image>();
    UIBuilder::image(ruby, "Icon", RectTransformData::anchored({0, 0.5f}, {44, 44}, {14, 0}), "icon/ruby");
    r.txtButtonRuby = &UIBuilder::text(ruby, "Price", RectTransformData::stretch(60, 0, 0, 0), "", 26);
    lose.gameObject().setActive(false);

    // Results.
    auto row = [&](const char* name, const char* label, float y, const char* icon) -> Text* {
        UIBuilder::image(panel, std::string(name) + "Icon", RectTransformData::centeredAt(130, y, 40, 40), icon);
        UIBuilder::text(panel, std::string(name) + "Label", RectTransformData::centeredAt(240, y, 160, 40), label, 24,
                        Color::white(), Text::Alignment::MiddleLeft);
        return &UIBuilder::text(panel, name, RectTransformData::centeredAt(400, y, 160, 40), "", 26, Color::white(),
                                Text::Alignment::MiddleLeft);
    };
    r.txtTime = row("TxtTime", "Time left", 200, "icon/clock");
    r.txtRecord = row("TxtRecord", "Best", 245, "icon/trophy");
    r.txtGold = row("TxtGold", "Gold", 290, "icon/gold");
    r.txtRuby = row("TxtRuby", "Ruby", 335, "icon/ruby");
    r.txtExp = row("TxtExp", "Exp", 380, "icon/exp");
    r.txtBonus = row("TxtBonus", "Star bonus", 425, "icon/gold");
    UIBuilder::text(panel, "LevelLabel", RectTransformData::centeredAt(620, 200, 120, 40), "Lv", 26);
    r.txtLevel = &UIBuilder::text(panel, "TxtLevel", RectTransformData::centeredAt(690, 200, 80, 40), "", 30, Color::yellow());
    UIBuilder::image(panel, "LevelBar", RectTransformData::centeredAt(700, 245, 300, 24), "", Color{0.2f, 0.2f, 0.2f, 1});
    r.levelSlider = &UIBuilder::image(panel, "LevelFill", RectTransformData::centeredAt(700, 245, 296, 20), "", Color::cyan());

    // Reward tiles, moved a step at a time by the two arrows.
    ScrollRect& tiles = UIBuilder::scrollView(panel, "Rewards", RectTransformData::centeredAt(700, 350, 320, 120), {1200, 110},
                                              true, false);
    r.scrollParent = &tiles.content()->gameObject();
    UIBuilder::button(panel, "DragLeft", RectTransformData::centeredAt(515, 350, 40, 80), "ui/arrow-left")
        .onClick.addListener(on(&GameResult::dragLeft));
    UIBuilder::button(panel, "DragRight", RectTransformData::centeredAt(885, 350, 40, 80), "ui/arrow-right")
        .onClick.addListener(on(&GameResult::dragRight));
    RectTransform& templates = UIBuilder::panel(root, "TileTemplates", RectTransformData::centeredAt(50, 50, 100, 100));
    r.child = &UIBuilder::image(templates, "MaterialTile", RectTransformData::centeredAt(50, 50, 100, 100), "ui/tile").gameObject();
    r.childItem = &UIBuilder::image(templates, "ScrollTile", RectTransformData::centeredAt(50, 50, 100, 100), "item/scroll").gameObject();
    templates.gameObject().setActive(false);

    // Ways out.
    RectTransform& home = UIBuilder::panel(panel, "CanvasBtnHome", RectTransformData::centeredAt(450, 530, 900, 90));
    r.canvasBtnHome = &home.gameObject();
    UIBuilder::button(home, "BtnHome", RectTransformData::centeredAt(160, 45, 180, 70), "ui/button-home", "Home", 26)
        .onClick.addListener(on(&GameResult::btnLoadSceneHome));
    UIBuilder::button(home, "BtnGift", RectTransformData::centeredAt(360, 45, 120, 70), "ui/button-gift")
        .onClick.addListener(on(&GameResult::btnGift));
    r.img_btnGift = home.transform().find("BtnGift")->gameObject().getComponent<Image>();
    r.btnNextWin = &UIBuilder::button(home, "BtnNext", RectTransformData::centeredAt(720, 45, 220, 70), "ui/button-green", "Next", 28);
    r.btnNextWin->onClick.addListener(on(&GameResult::btnNext));
    r.btnRateWin = &UIBuilder::button(home, "BtnRate", RectTransformData::centeredAt(720, 45, 220, 70), "ui/button-green", "Rate us", 28);
    r.btnRateWin->onClick.addListener(on(&GameResult::btnRateUs));
    r.btnRateWin->gameObject().setActive(false);

    // The shortcut panel to the upgrade screens.
    RectTransform& upgrade = UIBuilder::panel(popup, "GroupUpgrade", RectTransformData::anchored({1, 0.5f}, {180, 260}, {-10, 0}));
    r.groupUpgrade = &upgrade.gameObject();
    upgrade.gameObject().addComponent<Animator>(std::vector<Animator::State>{
        {"openUpgrade", 0.3f, false}, {"closeUpgrade", 0.3f, false}});
    UIBuilder::button(upgrade, "BtnUpgrade", RectTransformData::centeredAt(90, 30, 160, 50), "ui/button", "Upgrade", 22)
        .onClick.addListener(on(&GameResult::btnUpgrade));
    UIBuilder::button(upgrade, "BtnItemUpgrade", RectTransformData::centeredAt(90, 110, 160, 70), "ui/button-item", "Items", 22)
        .onClick.addListener(on(&GameResult::btnItemUpgrade));
    UIBuilder::button(upgrade, "BtnSkillTree", RectTransformData::centeredAt(90, 200, 160, 70), "ui/button-skill", "Skills", 22)
        .onClick.addListener(on(&GameResult::btnSkillTree));
    upgrade.gameObject().setActive(false);

    // The special gift's panel (its offer is filled by the gift screen).
    RectTransform& gift = UIBuilder::panel(popup, "GiftGroup", RectTransformData::centered(520, 320));
    r.giftGroup = &gift.gameObject();
    UIBuilder::image(gift, "Frame", RectTransformData::stretch(), "ui/popup-frame");
    UIBuilder::button(gift, "Close", RectTransformData::anchored({1, 0}, {60, 60}, {-10, 10}), "ui/button-close")
        .onClick.addListener([g = &gift.gameObject()] { g->setActive(false); });
    gift.gameObject().setActive(false);

    // The star rule, explained once a tap at a time.
    Button& tutorial = UIBuilder::button(popup, "PanelTutorial", RectTransformData::stretch(), "");
    tutorial.gameObject().getComponent<Image>()->setColor(Color{0, 0, 0, 0.5f});
    tutorial.onClick.addListener(on(&GameResult::showTutorial));
    r.panelTutorial = &tutorial.gameObject();
    r.txtTutorial = &UIBuilder::text(tutorial, "TxtTutorial", RectTransformData::centered(800, 120), "", 30);
    tutorial.gameObject().setActive(false);

    popup.gameObject().setActive(false);
    LevelUpPopup::build(canvas);
    return obj;
}
