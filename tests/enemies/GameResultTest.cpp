/*
 * Drives the result screen in a small scene that has a level clock but no level controller. Most
 * tests set the time left and the run's tallies, call show() with a win or a defeat, and read the
 * wallet, the stored record and the texts shown. Others go through the buttons, which set the
 * selected level and the request that the menu picks up, and wait out the star animation where a
 * button depends on it. A result pays each tally once, so tests either note the player's figures
 * beforehand or load the scene anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/data/NextLevelRequest.h"
#include "model/holder/DataHolder.h"
#include "model/level/TutorialData.h"
#include "model/progression/AchievementData.h"
#include "model/progression/Inventory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIBuilder.h"
#include "play/level/Timer.h"
#include "play/run/LevelRun.h"
#include "support/PlayerSetup.h"
#include "support/TestEngine.h"
#include "ui/result/GameResult.h"
#include "ui/result/LevelUpPopup.h"
#include "ui/result/StarAudio.h"

namespace {

class GameResultTest : public ::testing::Test {
  protected:
    TestEngine t;
    GameResult* result = nullptr;
    Timer* timer = nullptr;

    // The level ends with this much time left on its clock.
    void stopClockAt(int seconds) {
        // Starting the countdown sets the time and ending it at once leaves that time standing.
        timer->startTimeCountDown(seconds);
        timer->endTimeCountDown();
    }

    void SetUp() override {
        // A small level scene of its own: the result screen and the level clock, no level controller.
        SceneManager::registerScene("ResultTest", [](Scene&) {
            Canvas& canvas = UIBuilder::canvas("LevelUI");
            GameResult::build(canvas.transform());
            SceneManager::createObject("Timer").addComponent<Timer>();
        });
        SceneManager::loadScene("ResultTest");
        // The scene is built once the engine runs on, so the clock and the result screen are
        // looked up after this.
        t.advance(0.05f);
        timer = Timer::current();
        ASSERT_NE(timer, nullptr);
        result = GameResult::current();
        ASSERT_NE(result, nullptr);
        result->run().setLevelName("1-3");
        DataHolder::setDifficulty(0);
        // No menu tour pending, so the win shows "Next".
        for (auto& tour : t.holder().tutorialData()->tutorials)
            tour.status = 1;
    }
    PlayerData& player() { return *t.holder().playerData(); }
    // Writes the stored text directly and replaces the whole list, so this entry is the sole
    // record. Its time is the time left on the clock, which makes a larger number the better one.
    void seedRecord(int time, int stars) {
        nlohmann::json entry = {{"levelName", "1-3"}, {"time", time}, {"numStar", stars}, {"difficult", 0}};
        nlohmann::json data = {{"listHighScore", nlohmann::json::array({entry})}};
        PlayerPrefs::setString("highScore", data.dump());
    }
    nlohmann::json record() {
        const nlohmann::json data = nlohmann::json::parse(PlayerPrefs::getString("highScore"));
        for (const auto& r : data["listHighScore"])
            if (r["levelName"] == "1-3" && r["difficult"] == 0) return r;
        // With no matching entry this gives a JSON null, and reading a member of it gives null
        // again, so the comparison fails instead of throwing.
        return nullptr;
    }
};

TEST_F(GameResultTest, StarsAndTheirBonusFollowTheTimeLeft) {
    struct Case {
        int secondsLeft;
        int stars;
        const char* state;
        const char* bonus;
    };
    // Both limits must be exceeded, not just met: 61 seconds give three stars and 60 give two, 31
    // give two and 30 give one. A win with no time left still earns one star.
    const std::vector<Case> cases = {
        {61, 3, "threeStar", "+500"}, {60, 2, "twoStar", "+150"}, {31, 2, "twoStar", "+150"},
        {30, 1, "oneStar", "+50"},    {0, 1, "oneStar", "+50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // A record left by the case before would otherwise carry over into this one.
        PlayerPrefs::deleteKey("highScore");
        stopClockAt(c.secondsLeft);
        result->show(true);
        EXPECT_EQ(result->numStar(), c.stars);
        EXPECT_EQ(result->figures().parts().starAnimator->currentState(), c.state);
        EXPECT_EQ(result->figures().parts().txtBonus->text(), c.bonus);
    }
    // Seconds are not padded: 125 is 2 minutes and 5 seconds and reads "2: 5".
    EXPECT_EQ(ResultFigures::numToTime(125), "2: 5");
    EXPECT_EQ(ResultFigures::numToTime(60), "1: 0");
    EXPECT_EQ(ResultFigures::numToTime(0), "0: 0");
}

TEST_F(GameResultTest, BestTimeIsKeptOrReplacedOnlyByABetterWin) {
    struct Case {
        bool win;
        int secondsLeft;
        int storedTime;
        int storedStars;
        const char* shown;
    };
    // Each case starts from a record of 50 seconds and two stars. A win with 45 left keeps it,
    // wins with 55 and 90 replace it, and a defeat with 100 left changes nothing.
    const std::vector<Case> cases = {
        {true, 45, 50, 2, "0: 50"},
        {true, 55, 55, 2, "0: 55"},
        {true, 90, 90, 3, "1: 30"},
        {false, 100, 50, 2, "0: 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        seedRecord(50, 2);
        stopClockAt(c.secondsLeft);
        result->show(c.win);
        EXPECT_EQ(record()["time"], c.storedTime);
        EXPECT_EQ(record()["numStar"], c.storedStars);
        EXPECT_EQ(result->figures().parts().txtRecord->text(), c.shown);
    }
    // A level never won before gets its first record.
    PlayerPrefs::deleteKey("highScore");
    result->run().setLevelName("2-7");
    stopClockAt(20);
    result->show(true);
    bool found = false;
    const nlohmann::json data = nlohmann::json::parse(PlayerPrefs::getString("highScore"));
    // The entry must carry both the time and its star, and 20 seconds left earn one.
    for (const auto& r : data["listHighScore"])
        if (r["levelName"] == "2-7") found = r["time"] == 20 && r["numStar"] == 1;
    EXPECT_TRUE(found);
}

TEST_F(GameResultTest, ADefeatPaysTheTalliesButCountsNoWin) {
    result->run().setEarnedCoin(120);
    result->run().setEarnedRuby(4);
    result->run().setEarnedExp(300);
    // Materials are tallied by number and paid by stock code: 1 arrives as VAI-THO and 6 as
    // DA-VU-TRU.
    result->run().addMaterial(1, 3);
    result->run().addMaterial(6, 2);
    result->pickUpScroll("ARMOR-TITAN-GREEN-SCROLL");
    seedRecord(50, 2);
    stopClockAt(100);
    const int gold = player().gold(), ruby = player().ruby(), passed = player().totalLevelPassed();
    const Inventory& inv = *t.holder().inventory();
    const int vaiTho = inv.getAllResByCode("VAI-THO"), daVuTru = inv.getAllResByCode("DA-VU-TRU");
    const std::size_t scrolls = inv.scrollItems().size();

    result->show(false);
    EXPECT_EQ(player().gold(), gold + 120);
    EXPECT_EQ(player().ruby(), ruby + 4);
    EXPECT_EQ(inv.getAllResByCode("VAI-THO"), vaiTho + 3);
    EXPECT_EQ(inv.getAllResByCode("DA-VU-TRU"), daVuTru + 2);
    // Asserted, because the next line reads the last element and needs the list not to be empty.
    ASSERT_EQ(inv.scrollItems().size(), scrolls + 1);
    EXPECT_EQ(inv.scrollItems().back().code, "ARMOR-TITAN-GREEN-SCROLL");
    // One tile for each of the two materials and one for the scroll.
    EXPECT_EQ(result->tiles().parts().scrollParent->transform().childCount(), 3u);
    EXPECT_EQ(player().totalLevelPassed(), passed);
    // A hundred seconds left would beat the stored 50, but a defeat does not touch the record.
    EXPECT_EQ(record()["time"], 50);
    EXPECT_EQ(result->numStar(), 0);
    EXPECT_TRUE(result->figures().parts().groupLose->activeSelf());
    EXPECT_FALSE(result->figures().parts().groupWin->activeSelf());
    EXPECT_EQ(result->figures().parts().txtGold->text(), "+120");

    // Continued, then won: only what came after the first result is paid.
    result->run().setEarnedCoin(150);
    result->run().addMaterial(1, 1); // 4 in all
    result->show(true);
    // With the three stars' bonus.
    EXPECT_EQ(player().gold(), gold + 150 + 500);
    EXPECT_EQ(player().ruby(), ruby + 4);
    EXPECT_EQ(inv.getAllResByCode("VAI-THO"), vaiTho + 4);
    // The scroll went to the inventory with the first result and is not handed over again.
    EXPECT_EQ(inv.scrollItems().size(), scrolls + 1);
    EXPECT_EQ(player().totalLevelPassed(), passed + 1);
    EXPECT_EQ(result->figures().parts().txtGold->text(), "+150");
}

TEST_F(GameResultTest, TheLevelUpRewardIsPaidOnceByTheNewLevel) {
    // The level-up check compares the player's level with this remembered one, so going from 3 to
    // 5 counts as a rise.
    LevelUpPopup::current()->setCacheOldLevel(3);
    setUpPlayer(player(), {{"level", 5}});
    const int gold = player().gold(), ruby = player().ruby();
    result->show(false);
    EXPECT_EQ(player().gold(), gold + 750);
    EXPECT_EQ(player().ruby(), ruby + 50);
    EXPECT_TRUE(LevelUpPopup::current()->parts().group->activeSelf());
    // Both labels show one more than the stored level: 3 reads as 4 and 5 as 6.
    EXPECT_EQ(LevelUpPopup::current()->parts().levelBefore->text(), "4");
    EXPECT_EQ(LevelUpPopup::current()->parts().levelAfter->text(), "6");
    EXPECT_EQ(LevelUpPopup::current()->parts().coinBonus->text(), "750");

    // The win after a continue ends its star animation with the same check.
    result->show(true);
    // Called directly in place of waiting for the star animation to reach its end.
    result->figures().parts().starAudio->activeClick();
    // No second level-up reward; the win's star bonus (no time left: one star).
    EXPECT_EQ(player().gold(), gold + 750 + ResultPayout::starBonus[1]);
    EXPECT_EQ(player().ruby(), ruby + 50);
}

TEST_F(GameResultTest, NoLevelUpNoReward) {
    // With the remembered level equal to the current one there is no rise to reward, and the popup
    // stays closed.
    LevelUpPopup::current()->setCacheOldLevel(player().level());
    const int gold = player().gold();
    result->checklevelUp();
    EXPECT_EQ(player().gold(), gold);
    EXPECT_FALSE(LevelUpPopup::current()->parts().group->activeSelf());
}

TEST_F(GameResultTest, NextLevelSelection) {
    struct Case {
        int map, level, nextMap, nextLevel;
    };
    // A map ends with level 20, after which the selection goes to level 1 of the next map: 2-20
    // leads to 3-1, while 1-19 stays on its map and leads to 1-20.
    const std::vector<Case> cases = {
        {2, 20, 3, 1}, {2, 7, 2, 8}, {1, 20, 2, 1}, {1, 19, 1, 20}, {1, 1, 1, 2}};
    for (const Case& c : cases) {
        DataHolder::setSelectedMap(c.map);
        DataHolder::setSelectedLevel(c.level);
        ResultNavigation::selectNextLevel();
        EXPECT_EQ(DataHolder::selectedMap(), c.nextMap) << c.map << "-" << c.level;
        EXPECT_EQ(DataHolder::selectedLevel(), c.nextLevel) << c.map << "-" << c.level;
    }
}

// "+120" -> 120.
int figure(const Text* shown) {
    // Drops the first character without looking at it, so the text must begin with a sign.
    return std::stoi(shown->text().substr(1));
}

// The star bonus has a text of its own and is not part of the gold figure. With three stars the
// wallet gains 120 + 500 = 620, and after a defeat just the 120.
TEST_F(GameResultTest, TheWalletGrowsByExactlyTheFiguresShown) {
    struct Case {
        const char* name;
        bool win;
        int secondsLeft;
        int bonus;
    };
    const std::vector<Case> cases = {
        {"three stars", true, 90, 500},
        {"one star", true, 10, 50},
        {"defeat", false, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A level of its own each time: a result pays once.
        SceneManager::loadScene("ResultTest");
        t.advance(0.05f);
        // The earlier pointers belonged to the scene that was just replaced, so both are fetched
        // again.
        result = GameResult::current();
        timer = Timer::current();
        result->run().setLevelName("1-3");
        result->run().setEarnedCoin(120);
        result->run().setEarnedRuby(4);
        stopClockAt(c.secondsLeft);
        const int gold = player().gold(), ruby = player().ruby();
        result->show(c.win);
        const ResultFigures::Parts& shown = result->figures().parts();
        EXPECT_EQ(figure(shown.txtBonus), c.bonus);
        EXPECT_EQ(player().gold() - gold, figure(shown.txtGold) + figure(shown.txtBonus));
        EXPECT_EQ(player().ruby() - ruby, figure(shown.txtRuby));
    }
}

TEST_F(GameResultTest, AWinOffersNextAndRetryADefeatOnlyRetry) {
    struct Case {
        bool win;
        bool next;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.win);
        PlayerPrefs::deleteKey("highScore");
        DataHolder::setSelectedMap(1);
        DataHolder::setSelectedLevel(3);
        NextLevelRequest::clear();
        stopClockAt(70);
        result->show(c.win);
        // Longer than the star animation, so after the win the buttons react and a refusal after
        // the defeat comes from the locked level.
        t.advance(2.5f);
        const ResultNavigation::Parts& buttons = result->navigation().parts();
        EXPECT_EQ(buttons.btnNextWin->gameObject().activeInHierarchy(), c.next);
        EXPECT_TRUE(buttons.btnRetry->gameObject().activeInHierarchy());
        // Pressed anyway (a key, a stale tap): a locked level stays closed.
        result->navigation().btnNext();
        // The win moves the selection from 3 to 4. After the defeat the press changes neither the
        // selection nor the request.
        EXPECT_EQ(DataHolder::selectedLevel(), c.next ? 4 : 3);
        EXPECT_EQ(NextLevelRequest::requested(), c.next);
    }
}

TEST_F(GameResultTest, RetryAsksTheMenuForTheSameLevel) {
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(3);
    NextLevelRequest::clear();
    stopClockAt(20);
    result->show(false);
    // Pressed right after the defeat is shown: retry has no star animation to wait for here.
    result->navigation().btnRetry();
    EXPECT_EQ(DataHolder::selectedLevel(), 3);
    // The request is set at once, while the menu scene itself appears as the engine runs on.
    EXPECT_TRUE(NextLevelRequest::requested());
    t.advance(0.5f);
    EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
}

TEST_F(GameResultTest, EscapeLeavesAResultLikeHome) {
    stopClockAt(20);
    result->show(false);
    Input::press(KeyCode::Escape);
    // One fixed step sees the key held down before it is released.
    t.engine().stepFixed();
    Input::release(KeyCode::Escape);
    t.advance(0.5f);
    EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
}

TEST_F(GameResultTest, NextAndHomeWaitForTheStarAnimation) {
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(7);
    stopClockAt(70);
    result->show(true);
    EXPECT_FALSE(result->navigation().canClick());
    // Pressed while the stars are still running, it must leave the selection on 7 and ask for
    // nothing.
    result->navigation().btnNext();
    EXPECT_EQ(DataHolder::selectedLevel(), 7);
    EXPECT_FALSE(NextLevelRequest::requested());

    // The star animation ends and arms the buttons; the star rule is explained on the first result.
    t.advance(2.5f);
    EXPECT_TRUE(result->navigation().canClick());
    EXPECT_TRUE(result->tutorial().parts().panelTutorial->activeSelf());
    // The button works even though the star rule's panel is open at this moment.
    result->navigation().btnNext();
    EXPECT_EQ(DataHolder::selectedLevel(), 8);
    EXPECT_TRUE(NextLevelRequest::requested());
    t.advance(0.5f);
    EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
}

// No result has been shown here, so the shortcut must not depend on the star animation. It sets
// the skill flag and leaves the item flag alone.
TEST_F(GameResultTest, UpgradeShortcutsSetTheMenuFlagsWithoutWaiting) {
    result->navigation().btnSkillTree();
    EXPECT_TRUE(DataHolder::showUpgradeSkill());
    EXPECT_FALSE(DataHolder::showUpgradeItem());
}

TEST_F(GameResultTest, WinButtonsAndUpgradePanelFollowThePendingMenuTour) {
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        for (auto& tour : t.holder().tutorialData()->tutorials)
            tour.status = 1;
        // One unfinished tour is enough to change the screen: the rate button takes the place of
        // "Next" and the upgrade panel stays shut. The loop above marks them finished again for
        // each pass.
        if (pending) t.holder().tutorialData()->tutorials[0].status = 0;
        stopClockAt(40);
        result->show(true);
        EXPECT_EQ(result->navigation().parts().btnNextWin->gameObject().activeSelf(), !pending);
        EXPECT_EQ(result->navigation().parts().btnRateWin->gameObject().activeSelf(), pending);
        EXPECT_EQ(result->navigation().parts().groupUpgrade->activeSelf(), !pending);
        EXPECT_EQ(result->navigation().upgradeOpen(), !pending);
    }
}

TEST_F(GameResultTest, TheRewardStripMovesAStepPerArrowAndIgnoresArrowsWhileMoving) {
    result->show(false);
    RectTransform* strip = result->tiles().parts().scrollParent->getComponent<RectTransform>();
    ASSERT_NE(strip, nullptr);
    const float start = strip->anchoredPosition().x;
    // The step is held in hundredths of the strip's own position units, hence the factor.
    const float step = RewardTiles::dragStep * 100.0f;
    struct Case {
        int direction;
        float expected; // from the start, after the step has run
    };
    // Right, a second press during the step that counts nothing, then left back.
    const std::vector<Case> cases = {{1, -step}, {-1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        result->dragTiles(c.direction);
        EXPECT_FALSE(result->tiles().canMove());
        // If this press counted, the strip would end two steps away instead of one.
        result->dragTiles(c.direction);
        // Waits just past the length of one move, after which the arrows work again.
        t.advance(RewardTiles::dragTime + 0.05f);
        EXPECT_TRUE(result->tiles().canMove());
        EXPECT_NEAR(strip->anchoredPosition().x, start + c.expected, 0.5f);
    }
}

TEST_F(GameResultTest, TheStarRuleIsExplainedOnceInThreeTaps) {
    const std::vector<std::string> texts = {
        "If the time left is more 1 minutes , you will get 3 stars.",
        "If the time left is more 30 seconds, you will get 2 star,",
        "and  1 star if le time left is less 30 seconds.",
    };
    // Each call stands for one tap and shows the next sentence, compared word for word.
    for (const std::string& text : texts) {
        result->tutorial().showTutorial();
        EXPECT_TRUE(result->tutorial().parts().panelTutorial->activeSelf());
        EXPECT_EQ(result->tutorial().parts().txtTutorial->text(), text);
    }
    result->tutorial().showTutorial();
    EXPECT_FALSE(result->tutorial().parts().panelTutorial->activeSelf());
    // The fourth tap closes the panel and stores the mark that the rule has been explained.
    EXPECT_EQ(PlayerPrefs::getInt("gameResultTutorial"), 1);
    result->tutorial().showTutorial();
    EXPECT_FALSE(result->tutorial().parts().panelTutorial->activeSelf());
    // The fifth call found the mark, so it neither opened the panel nor raised the count.
    EXPECT_EQ(result->tutorial().countTutorial(), 4);
}

} // namespace
