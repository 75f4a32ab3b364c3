/*
 * Drives the main menu's level map by pressing its buttons, from difficulty and level through the
 * panel before play to the loading screen or a skip's result. Tests put best results and player
 * amounts in place first and open the map afterwards, since those decide what can be pressed and
 * paid. DataHolder's static selection carries map, level and difficulty from the menu into the
 * game scene, and much of what is checked is read from there, from PlayerPrefs or from the objects
 * on screen. One test goes on to clear whole levels and compares the experience earned with the
 * panel's figure.
 */
#include <string>
#include <vector>

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/GameConfig.h"
#include "model/data/NextLevelRequest.h"
#include "model/level/HighScore.h"
#include "model/progression/SkillData.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/services/AdServices.h"
#include "platform/services/Reachability.h"
#include "platform/store/PlayerPrefs.h"
#include "play/enemies/Enemy.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"
#include "play/run/LevelRun.h"
#include "support/PlayerSetup.h"
#include "ui/MenuFixture.h"
#include "ui/levelmap/PrePlay.h"
#include "ui/levelmap/SelectLevel.h"
#include "ui/result/GameResult.h"
#include "ui/result/ResultPayout.h"

namespace {

// One best result to be stored. The difficulty is 0 for easy and 1 for normal, so {"1-20", 3, 1}
// means three stars on normal.
struct Best {
    const char* level;
    int stars;
    int difficult = 0;
};

class LevelMapTest : public MenuTest {
  public:
    // Writes the whole list under the high score key, replacing earlier records and not adding to
    // them. The comma goes before each record but the first, so an empty list is valid JSON too.
    // Call it while the map is closed, so that the next opening works from the new records.
    void seed(const std::vector<Best>& records) {
        std::string text = "{\"listHighScore\":[";
        for (size_t i = 0; i < records.size(); ++i)
            text += std::string(i ? "," : "") + "{\"levelName\":\"" + records[i].level +
                    "\",\"time\":50,\"numStar\":" + std::to_string(records[i].stars) +
                    ",\"difficult\":" + std::to_string(records[i].difficult) + "}";
        PlayerPrefs::setString(HighScore::key, text + "]}");
    }
    SelectLevel& map() { return find<SelectLevel>("SelectLevel"); }
    Button& level(const std::string& name) {
        const int chapter = name[0] - '0';
        const int n = std::stoi(name.substr(2));
        // Each chapter has two pages of ten levels, counted from 0: 1-10 gives 0, 1-11 gives 1,
        // 2-1 gives 2 and 2-20 gives 3. The chapter is read from a single digit.
        const int page = (chapter - 1) * 2 + (n - 1) / 10;
        return find<Button>("SelectLevel/Stack" + std::to_string(page) + "/Level" + name);
    }
    // Play on the menu, then the level's button on its page, then the panel's button.
    void choose(const std::string& name) {
        open("PlayButton");
        const int page = ((name[0] - '0') - 1) * 2 + (std::stoi(name.substr(2)) - 1) / 10;
        // The map can open on a remembered page, so the number of presses is not fixed; it steps
        // on from wherever the map stands.
        while (map().curLevelStack() != page)
            press("SelectLevel/NextMap");
        // A locked level fails here, because its press returns false. The assertion leaves only
        // this helper, so the calling test carries on after a failure.
        ASSERT_TRUE(press("SelectLevel/Stack" + std::to_string(page) + "/Level" + name)) << name;
    }
    // The limit of 30 frames keeps a switch that never happens from hanging the test. Nothing is
    // reported here, so callers check the scene name themselves.
    void loadUntilPlaying() {
        for (int frame = 0; frame < 30 && SceneManager::activeScene().name() != "GamePlay"; ++frame)
            t.engine().stepFixed();
        // The level's objects start on the frame after the switch.
        t.engine().stepFixed();
    }
    // The wait lets the popup go away, so that a later notice is not mistaken for this one.
    void dismiss() {
        popup().parts().btnOk->click();
        t.advance(0.4f);
    }
    // An empty string stands for no popup showing, so a comparison with the expected text also
    // checks that one is up.
    std::string notice() { return popup().isShowing() ? popup().parts().txtContent->text() : ""; }
};

TEST_F(LevelMapTest, OnlyOpenLevelsArePressableAndShowTheirStars) {
    struct Case {
        std::vector<Best> records;
        std::vector<std::string> open;
        std::vector<std::string> closed;
        const char* starred; // a level whose stars are checked
        int stars;
    };
    // A level opens when the one before it has a star on the same difficulty. In the second case
    // the stars of 1-1 open 1-2, while the record of 1-2 without a star leaves 1-3 closed. In the
    // last case the three stars of 1-20 are on normal, so 2-1 stays closed on easy.
    const std::vector<Case> cases = {
        // A fresh install: 1-1 on easy with no star.
        {{{"1-1", 0}}, {"1-1"}, {"1-2", "1-11", "2-1"}, "1-1", 0},
        {{{"1-1", 2}, {"1-2", 0}}, {"1-1", "1-2"}, {"1-3"}, "1-1", 2},
        // Chapter 2 follows the last level of chapter 1, on the same difficulty only.
        {{{"1-1", 1}, {"1-19", 1}, {"1-20", 3}}, {"1-2", "1-20", "2-1"}, {"2-2", "1-3"}, "1-20", 3},
        {{{"1-1", 1}, {"1-20", 3, 1}}, {"1-1"}, {"2-1"}, "1-1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open.front() + " .. " + c.closed.front());
        seed(c.records);
        open("PlayButton");
        ASSERT_TRUE(shown("SelectLevel"));
        for (const std::string& name : c.open)
            EXPECT_TRUE(level(name).interactable()) << name;
        for (const std::string& name : c.closed) {
            // A closed level must also show its lock. Its page is worked out in place: 1-11 gives
            // (11 - 1) / 10 = 1, and the chapter 2 names used here are all on page 2.
            EXPECT_FALSE(level(name).interactable()) << name;
            EXPECT_TRUE(
                find<Image>("SelectLevel/Stack" +
                            std::to_string(name[0] == '2' ? 2 : (std::stoi(name.substr(2)) - 1) / 10) +
                            "/Level" + name + "/Locked")
                    .gameObject()
                    .activeSelf())
                << name;
        }
        // Each active star object counts as one, so the sum is the number of stars lit.
        int lit = 0;
        for (int s = 1; s <= 3; ++s)
            lit += level(c.starred)
                       .gameObject()
                       .transform()
                       .find("Star" + std::to_string(s))
                       ->gameObject()
                       .activeSelf();
        EXPECT_EQ(lit, c.stars);
        // Closing the map makes the next case open it anew with its own records.
        press("SelectLevel/Back");
    }
    // A locked level's press does nothing.
    seed({{"1-1", 0}});
    open("PlayButton");
    EXPECT_FALSE(press("SelectLevel/Stack0/Level1-2"));
    EXPECT_FALSE(shown("SelectLevel/PrePlay"));
}

TEST_F(LevelMapTest, HarderModesOpenChapterByChapterAndAreRemembered) {
    open("PlayButton");
    // No win on 1-20 is stored yet, so the change is refused: the difficulty in use and the
    // remembered one both stay 0.
    press("SelectLevel/DifficultNormal");
    EXPECT_EQ(DataHolder::difficulty(), 0);
    EXPECT_EQ(notice(), "You must complete \"Easy mode\" !");
    EXPECT_EQ(PlayerPrefs::getInt(SelectLevel::difficultKey), 0);
    dismiss();

    press("SelectLevel/Back");
    // The easy win on 1-20 is what opens normal. There is still no normal win on it, so hard is
    // refused further down.
    seed({{"1-1", 3}, {"1-20", 2}});
    open("PlayButton");
    press("SelectLevel/DifficultNormal");
    EXPECT_EQ(DataHolder::difficulty(), 1);
    EXPECT_EQ(PlayerPrefs::getInt(SelectLevel::difficultKey), 1);
    // Normal is open for 1-1 though it has no normal record yet.
    EXPECT_TRUE(level("1-1").interactable());
    press("SelectLevel/DifficultHard");
    EXPECT_EQ(DataHolder::difficulty(), 1);
    EXPECT_EQ(notice(), "You must complete \"Normal\" mode !");

    // Chapter 2 without an easy 2-1 falls back to easy; the page is remembered.
    press("SelectLevel/NextMap");
    press("SelectLevel/NextMap");
    // From page 0 the first step reaches 1-11 to 1-20 and the second lands on page 2, where
    // chapter 2 begins.
    EXPECT_EQ(map().curLevelStack(), 2);
    EXPECT_EQ(DataHolder::difficulty(), 0);
    EXPECT_EQ(find<Text>("SelectLevel/Title").text(), "CHAPTER 2");
    EXPECT_EQ(PlayerPrefs::getInt(SelectLevel::stackKey), 2);

    // Easy chosen is what the next visit shows.
    press("SelectLevel/Back");
    // A different difficulty is planted while the map is closed, so the 0 read after opening must
    // have been set again by the map.
    DataHolder::setDifficulty(2);
    open("PlayButton");
    EXPECT_EQ(DataHolder::difficulty(), 0);
    EXPECT_EQ(map().curLevelStack(), 2);
    EXPECT_EQ(find<Image>("SelectLevel/DifficultEasy").sprite(), map().parts().difficultSprites[0]);
    EXPECT_EQ(find<Image>("SelectLevel/DifficultNormal").sprite(), map().parts().difficultSprites[1]);
}

TEST_F(LevelMapTest, AFreshInstallsFirstPlayPaysTenEnergyAndOpensLevelOneOne) {
    setUpPlayer(player(), {{"energy", 30}});
    const int plays = player().playCount();
    // Precondition of the test: nothing is selected yet, so the 1 read after opening comes from
    // the map itself.
    ASSERT_EQ(DataHolder::selectedLevel(), 0);
    // Opening the map already points the selection at the first level, never at "1-0".
    open("PlayButton");
    EXPECT_EQ(DataHolder::selectedMap(), 1);
    EXPECT_EQ(DataHolder::selectedLevel(), 1);
    EXPECT_TRUE(level("1-1").interactable());
    // The helper starts from the menu's play button, so the map has to be closed first.
    press("SelectLevel/Back");
    choose("1-1");
    ASSERT_TRUE(shown("SelectLevel/PrePlay"));
    EXPECT_EQ(text("SelectLevel/PrePlay/Panel/Name"), "1-1");
    EXPECT_TRUE(shown("SelectLevel/PrePlay/Panel/ModeEASY"));
    EXPECT_FALSE(shown("SelectLevel/PrePlay/Panel/ModeNORMAL"));
    // Nothing won yet: no skipping.
    EXPECT_FALSE(find<PrePlay>("SelectLevel/PrePlay").canSkip());

    ASSERT_TRUE(press("SelectLevel/PrePlay/Panel/Play"));
    // A play costs ten energy, 30 - 10 = 20, taken when the button is pressed and before the level
    // has loaded.
    EXPECT_EQ(player().energy(), 20);
    EXPECT_EQ(player().playCount(), plays + 1);
    EXPECT_EQ(PlayerPrefs::getInt(SelectLevel::difficultKey), 0);
    EXPECT_TRUE(shown("CanvasLoading"));
    loadUntilPlaying();
    EXPECT_EQ(SceneManager::activeScene().name(), "GamePlay");
    ASSERT_NE(GameManager::current(), nullptr);
    EXPECT_EQ(GameManager::current()->run().levelName(), "1-1");
    EXPECT_EQ(DataHolder::difficulty(), 0);
}

TEST_F(LevelMapTest, AChosenLevelAndDifficultyReachTheLevelThroughTheLoadingScreen) {
    // Two records do the work here: 1-20 on easy opens normal, and 1-11 on normal opens 1-12
    // there.
    seed({{"1-1", 3}, {"1-20", 2}, {"1-11", 3, 1}});
    // Exactly the price of one play, so the test also shows that an amount equal to the cost is
    // enough and leaves 0.
    setUpPlayer(player(), {{"energy", 10}});
    open("PlayButton");
    press("SelectLevel/DifficultNormal");
    press("SelectLevel/Back");
    choose("1-12");
    EXPECT_EQ(text("SelectLevel/PrePlay/Panel/Name"), "1-12");
    EXPECT_TRUE(shown("SelectLevel/PrePlay/Panel/ModeNORMAL"));
    press("SelectLevel/PrePlay/Panel/Play");
    EXPECT_EQ(player().energy(), 0);
    EXPECT_EQ(PlayerPrefs::getInt(SelectLevel::difficultKey), 1);
    // One frame lets the loading screen write its status before the text is read.
    t.engine().stepFixed();
    const std::string status = text("CanvasLoading/LoadingStatus");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check.
    EXPECT_EQ(status.rfind("Loading ", 0), 0u);
    loadUntilPlaying();
    EXPECT_EQ(SceneManager::activeScene().name(), "GamePlay");
    ASSERT_NE(GameManager::current(), nullptr);
    EXPECT_EQ(GameManager::current()->run().levelName(), "1-12");
    EXPECT_EQ(DataHolder::difficulty(), 1);
}

TEST_F(LevelMapTest, ShortEnergyOrTicketsOrAnUnwonLevelShowTheNoticeAndPayNothing) {
    struct Case {
        const char* level;
        int energy;
        int skip;
        const char* button;
        const char* notice;
    };
    // Each case lacks one thing only: 9 energy is one short of the ten a play costs, the second
    // has energy but no ticket, and 1-2 is open through the stars of 1-1 but has no win of its
    // own.
    const std::vector<Case> cases = {
        {"1-1", 9, 5, "Play", PrePlay::notEnoughtStaminaText},
        {"1-1", 50, 0, "Skip", PrePlay::notEnoughtSkipText},
        {"1-2", 50, 5, "Skip", PrePlay::skipUnplayedText},
    };
    // Seeded once for all cases, because a refused play or skip leaves the records as they are.
    seed({{"1-1", 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.button);
        setUpPlayer(player(), {{"energy", c.energy}, {"skip", c.skip}});
        choose(c.level);
        ASSERT_TRUE(press(std::string("SelectLevel/PrePlay/Panel/") + c.button));
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(player().energy(), c.energy);
        EXPECT_EQ(player().skip(), c.skip);
        EXPECT_FALSE(shown("CanvasLoading"));
        EXPECT_FALSE(shown("ResultCanvas/GameResult/Popup"));
        dismiss();
        // Both the panel and the map are closed, so the next case starts from the menu again.
        press("SelectLevel/PrePlay/Panel/Close");
        press("SelectLevel/Back");
    }
}

TEST_F(LevelMapTest, ASkipsResultClosesByHomeAndByEscape) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "Home");
        seed({{"1-1", 3}});
        setUpPlayer(player(), {{"skip", 1}});
        choose("1-1");
        press("SelectLevel/PrePlay/Panel/Skip");
        ASSERT_TRUE(shown("ResultCanvas/GameResult/Popup"));
        // The buttons arm at the end of the star animation.
        t.advance(3.0f);
        EXPECT_TRUE(shown("ResultCanvas/GameResult/Popup/Panel/CanvasBtnHome/BtnRetry"));
        if (byKey) {
            // The key is held for one stepped frame so the game sees it go down, and released so
            // it does not carry over into later frames.
            Input::press(KeyCode::Escape);
            t.engine().stepFixed();
            Input::release(KeyCode::Escape);
        } else {
            ASSERT_TRUE(press("ResultCanvas/GameResult/Popup/Panel/CanvasBtnHome/BtnHome"));
        }
        t.advance(1.0f);
        EXPECT_FALSE(shown("ResultCanvas/GameResult/Popup"));
        // Escape must be used up by the result screen; the same press must not also bring up the
        // menu's quit question.
        EXPECT_FALSE(shown("QuitGame"));
        EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
    }
}

TEST_F(LevelMapTest, AnAlmostFullInventoryWarnsFirstAndIgnoringPlaysWithoutCountingThePlay) {
    setUpPlayer(player(), {{"energy", 20}});
    // The slots are set to the resource and scroll entries already held plus two, which leaves so
    // little room that the warning comes up.
    inventory().setOpenSlots(
        TypeExtend::MATERIAL,
        static_cast<int>(inventory().resourceItems().size() + inventory().scrollItems().size()) + 2);
    const int plays = player().playCount();
    choose("1-1");
    press("SelectLevel/PrePlay/Panel/Play");
    EXPECT_TRUE(shown("SelectLevel/PrePlay/OutSlotItems"));
    // Nothing is paid while the warning is up; the ten energy go only once it is ignored.
    EXPECT_EQ(player().energy(), 20);
    press("SelectLevel/PrePlay/OutSlotItems/Panel/Ignore");
    EXPECT_FALSE(shown("SelectLevel/PrePlay/OutSlotItems"));
    EXPECT_EQ(player().energy(), 10);
    EXPECT_EQ(player().playCount(), plays);
    loadUntilPlaying();
    EXPECT_EQ(SceneManager::activeScene().name(), "GamePlay");
}

TEST_F(LevelMapTest, SkippingAWonLevelPaysItsDrawsAndShowsAWin) {
    // Three stars make the skip possible and also guard the record: the skip pays as a one-star
    // win and must not lower the stored best.
    seed({{"1-1", 3}});
    setUpPlayer(player(), {{"skip", 1}});
    // Read after the player is set up, so the check at the end measures only what the skip adds.
    const int gold = player().gold();
    choose("1-1");
    ASSERT_TRUE(find<PrePlay>("SelectLevel/PrePlay").canSkip());
    // Level 1-1 has three triples: a coin draw and a ruby draw each, then the scroll pick.
    Random::forceNext({2, 29, 24, 30, 10, 1, 2});
    press("SelectLevel/PrePlay/Panel/Skip");
    EXPECT_EQ(player().skip(), 0);
    // The panel keeps its result screen to itself; the screen is found where the panel builds it.
    const LevelRun& paid = find<GameResult>("ResultCanvas/GameResult").run();
    // The coin draws are the first, third and fifth forced values, 2 + 24 + 10 = 36. The ruby
    // draws between them, 29, 30 and 1, give the 2 rubies, and the seventh value picks the scroll.
    EXPECT_EQ(paid.earnedCoin(), 36);
    EXPECT_EQ(paid.earnedRuby(), 2);
    EXPECT_EQ(paid.levelName(), "1-1");
    // Materials of 1-1: 4 x2, 6 x1, 3 x2, 2 x2.
    EXPECT_EQ(paid.materials()[3], 2);
    // Materials are indexed by id minus one: id 2 is at 1, id 4 at 3 and id 6 at 5.
    EXPECT_EQ(paid.materials()[1], 2);
    EXPECT_EQ(paid.materials()[5], 1);
    // The takings and the one star's bonus shown beside them.
    EXPECT_EQ(player().gold(), gold + 36 + ResultPayout::starBonus[1]);
    ASSERT_TRUE(shown("ResultCanvas/GameResult/Popup"));
    EXPECT_TRUE(shown("ResultCanvas/GameResult/Popup/Panel/GroupWin"));
    EXPECT_EQ(find<Text>("ResultCanvas/GameResult/Popup/Panel/GroupWin/Title").text(), "VICTORY");
    // The earlier best result stays.
    EXPECT_EQ(HighScore::current().getRecord("1-1", 0)->numStar, 3);
}

TEST_F(LevelMapTest, TheVideoBonusLastsUntilTheMapOpensAgain) {
    // Static ad state outlives a single test, so it is cleared before the manager is asked for.
    MyAdsManager::resetStatics();
    Reachability::setReachable(true);
    MyAdsManager* ads = MyAdsManager::current();
    ASSERT_NE(ads, nullptr);
    AdsController::build();
    AdsManager::build();
    t.advance(2.2f);
    choose("1-1");
    press("SelectLevel/PrePlay/Panel/WatchVideo");
    // Enough time for the video to run to its end, since the bonus is checked straight afterwards.
    t.advance(6.0f);
    EXPECT_TRUE(DataHolder::watchedVideoAddStat());
    EXPECT_FALSE(shown("SelectLevel/PrePlay/Panel/WatchVideo"));
    press("SelectLevel/PrePlay/Panel/Close");
    press("SelectLevel/Back");
    open("PlayButton");
    EXPECT_FALSE(DataHolder::watchedVideoAddStat());

    // The bonus was cleared when the map reopened, so with the network gone the press must bring
    // the notice and leave it off.
    Reachability::setReachable(false);
    press("SelectLevel/Stack0/Level1-1");
    press("SelectLevel/PrePlay/Panel/WatchVideo");
    EXPECT_EQ(notice(), "Video not ready. Please wait!");
    EXPECT_FALSE(DataHolder::watchedVideoAddStat());
}

// The panel's experience is what the level pays: every enemy and boss of it killed, at the difficulty
// chosen, with the experience skill when it is learned.
TEST_F(LevelMapTest, ThePanelsExperienceIsWhatKillingTheWholeLevelPays) {
    struct Case {
        int map;
        int level;
        int difficult;
        int expSkill = 0; // level of "ADD-EXP"
    };
    // The opening level runs on two difficulties and 2-20 on all three, so the scaling is checked
    // at both ends of the list. Only the last case has the skill, at level 3.
    const std::vector<Case> cases = {{1, 1, 0},  {1, 1, 2},  {1, 12, 1},  {2, 20, 0},
                                     {2, 20, 1}, {2, 20, 2}, {2, 7, 2, 3}};
    PlayerPrefs::setInt("theFirstGamePlay", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + "-" + std::to_string(c.level) + " on " +
                     std::to_string(c.difficult));
        // Written in every pass, zero included, so no case inherits the skill level of another.
        t.holder().skillData()->getASkill("ADD-EXP")->level = c.expSkill;
        DataHolder::setSelectedMap(c.map);
        DataHolder::setSelectedLevel(c.level);
        DataHolder::setDifficulty(c.difficult);
        PrePlay& panel = find<PrePlay>("SelectLevel/PrePlay");
        // The panel is filled directly from the selection in DataHolder, without going through the
        // map, so locked levels can be tested and no energy is needed.
        panel.init();
        ASSERT_NE(panel.levelData(), nullptr);
        // Copied into a number before the scene changes, because the panel belongs to the menu.
        const int shownExp = std::stoi(panel.parts().expBonus->text());

        SceneManager::loadScene("GamePlay");
        t.advance(2.0f);
        GameManager& gm = *GameManager::current();
        ASSERT_EQ(gm.run().levelName(), std::to_string(c.map) + "-" + std::to_string(c.level));
        gm.parts().hero->setMaxHp(1000000000);
        gm.parts().hero->setHp(1000000000); // the test is about the kills, not the fight
        // The waiting turns and bosses count as well as the enemies on the field, because the
        // field can be empty between waves while more are still to come.
        auto cleared = [&gm] {
            return gm.enemiesTurn1().empty() && gm.enemiesTurn2().empty() && gm.enemiesTurn3().empty() &&
                   gm.listBoss().empty() && gm.enemiesPlaying().empty();
        };
        // One kill at a time, as a player fights: once the doors have let the wave in, or when the field is
        // full, so the enemies held back for replacements come too.
        for (int guard = 0; guard < 4000 && !cleared(); ++guard) {
            if (gm.parts().boxGameStart->activeSelf()) gm.startGame();
            const bool spawning = gm.num_1s() > 0 || gm.num_2s() > 0;
            const auto inPlay = static_cast<int>(gm.enemiesPlaying().size());
            // The check for an enemy in play comes first, since taking the front of an empty list
            // is not allowed. While a wave is still coming in and the field is not full, the pass
            // only lets time go by.
            if (inPlay > 0 && (!spawning || inPlay >= GameConfig::maxEnemiesPlaying()))
                gm.enemiesPlaying().front()->die();
            t.advance(0.25f);
        }
        ASSERT_TRUE(cleared()) << "the level was not cleared";
        EXPECT_EQ(gm.run().earnedExp(), shownExp);

        // The next pass looks up the panel again, and it exists only in the menu scene.
        SceneManager::loadScene("MainMenu");
        t.advance(0.5f);
    }
}

TEST_F(LevelMapTest, BackForTheNextLevelOpensItsPageAndPanel) {
    struct Case {
        int map;
        int level;
        int page;
        bool panel;
    };
    // Level 1-11 is on page (11 - 1) / 10 = 1 and 2-1 on page 2. By the same sum 3-1 would be on
    // page 4, but the levels end with chapter 2, so the map stays on its last page, 3, and opens
    // no panel.
    const std::vector<Case> cases = {{1, 11, 1, true}, {2, 1, 2, true}, {3, 1, 3, false}};
    // The wins on 1-10 and 1-20 open the two levels whose panels are expected, 1-11 and 2-1.
    seed({{"1-1", 1}, {"1-10", 1}, {"1-20", 1}});
    NextLevelRequest::request();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + 20 * c.map);
        DataHolder::setSelectedMap(c.map);
        DataHolder::setSelectedLevel(c.level);
        map().showForNextGame();
        t.engine().stepFixed();
        EXPECT_TRUE(shown("SelectLevel"));
        EXPECT_EQ(map().curLevelStack(), c.page);
        EXPECT_TRUE(shown("SelectLevel/Stack" + std::to_string(c.page)));
        EXPECT_EQ(shown("SelectLevel/PrePlay"), c.panel);
        if (c.panel) {
            EXPECT_EQ(text("SelectLevel/PrePlay/Panel/Name"),
                      std::to_string(c.map) + "-" + std::to_string(c.level));
        }
        // The result of this press is ignored, because the last case has no panel to close.
        press("SelectLevel/PrePlay/Panel/Close");
        press("SelectLevel/Back");
    }
}

} // namespace
