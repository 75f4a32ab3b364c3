/*
 * Checks the mission and achievement lists, which share one kind of row, RewardRow. Progress is
 * put into the data first, then the screen is opened and its rows are read and claimed by path. A
 * claim has to agree in several places: the player's gold, the stored status or step, the row
 * itself and the gold in the top bar. A claimed mission is finished, while an achievement moves on
 * to its next goal.
 */
#include "ui/MenuFixture.h"

#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/RewardRow.h"

namespace {

// Both prefixes end in a slash so that a row's name can be put right after them.
const std::string content = "Missions/List/Viewport/Content/";
const std::string achievements = "Achievements/List/Viewport/Content/";

TEST_F(MenuTest, ClaimingAMissionPaysOnceAndRetiresItsButton) {
    // Entry 0 is "KILL-MONS" (goal 50, 500 gold), entry 2 "PASS-LEVEL" (goal 5).
    MissionData& missions = *t.holder().missionData();
    missions.addDone("KILL-MONS", 50);
    missions.addDone("PASS-LEVEL", 2);
    open("MissionsButton");
    EXPECT_FLOAT_EQ(find<RectTransform>("Missions/List/Viewport/Content").anchoredPosition().x, 600.0f);
    EXPECT_EQ(text(content + "Mission0/Detail"), "Kill 50 monsters");
    EXPECT_EQ(text(content + "Mission0/Process"), "50/50");
    EXPECT_EQ(text(content + "Mission0/GiftCount"), "500");
    EXPECT_EQ(text(content + "Mission2/Process"), "2/5");
    // The claimable mission is listed first; the others keep their order below it.
    EXPECT_FLOAT_EQ(find<RectTransform>(content + "Mission0").anchoredPosition().y, 0.0f);
    // Rows are 100 units apart, so the second one starts at 100.
    EXPECT_FLOAT_EQ(find<RectTransform>(content + "Mission1").anchoredPosition().y, 100.0f);
    EXPECT_TRUE(find<RewardRow>(content + "Mission0").claimable());
    EXPECT_FALSE(find<RewardRow>(content + "Mission2").claimable());
    // The button of an unfinished mission is dimmed but still takes presses, as the message below
    // shows.
    EXPECT_FLOAT_EQ(find<Image>(content + "Mission2/Claim").alpha(), RewardRow::disabledAlpha);
    // An unfinished mission says why and pays nothing.
    const int before = player().gold();
    press(content + "Mission2/Claim");
    // The text is read just while the popup shows. Otherwise the empty string fails the
    // comparison, and a message left from earlier cannot pass.
    EXPECT_EQ(popup().isShowing() ? popup().parts().txtContent->text() : "", RewardRow::notDoneText);
    EXPECT_EQ(player().gold(), before);
    popup().parts().btnOk->click();
    // Long enough for the popup to finish closing before the next claim.
    t.advance(0.4f);

    const int gold = player().gold();
    EXPECT_TRUE(press(content + "Mission0/Claim"));
    EXPECT_EQ(player().gold(), gold + 500);
    EXPECT_EQ(missions.getMission("KILL-MONS")->status, MissionData::statusClaimed);
    // The claim button gives way to the claimed mark, so the same mission offers no second
    // payment.
    EXPECT_FALSE(shown(content + "Mission0/Claim"));
    EXPECT_TRUE(shown(content + "Mission0/Claimed"));
    EXPECT_EQ(text("TopBarCanvas/Gold"), std::to_string(gold + 500));
    // Reaching a goal also counted one mission towards "COMPLETE-ALL".
    EXPECT_EQ(text(content + "Mission10/Process"), "1/8");
}

TEST_F(MenuTest, AnAchievementClaimClimbsAStepAndStaysClaimableWhileTheNextGoalIsMet) {
    // "KILL-MONSTER": goal 100 + 100 a step, gift 1000 gold + 500 a step.
    t.holder().achievementData()->addDone("KILL-MONSTER", 250);
    open("AchievementsButton");
    const std::string slot = achievements + "Achievement0/";
    EXPECT_EQ(text(slot + "Detail"), "Kill 100 monsters");
    EXPECT_EQ(text(slot + "Process"), "250/100");
    EXPECT_EQ(text(slot + "GiftCount"), "1000");
    const int gold = player().gold();
    EXPECT_TRUE(press(slot + "Claim"));
    EXPECT_EQ(player().gold(), gold + 1000);
    EXPECT_EQ(text(slot + "Process"), "250/200");
    EXPECT_EQ(text(slot + "GiftCount"), "1500");
    EXPECT_TRUE(find<RewardRow>(achievements + "Achievement0").claimable());
    EXPECT_TRUE(press(slot + "Claim"));
    EXPECT_EQ(player().gold(), gold + 2500);
    EXPECT_EQ(text(slot + "Process"), "250/300");
    EXPECT_FALSE(find<RewardRow>(achievements + "Achievement0").claimable());
    press(slot + "Claim");
    EXPECT_EQ(player().gold(), gold + 2500);
}

TEST_F(MenuTest, OneRowShowsAMissionAndAnAchievement) {
    t.holder().missionData()->addDone("KILL-MONS", 20);
    t.holder().achievementData()->addDone("KILL-MONSTER", 40);
    struct Case {
        const char* button;
        std::string row;
        const char* detail;
        const char* process;
        const char* gift;
        bool hasBar;
    };
    const Case cases[] = {
        {"MissionsButton", content + "Mission0/", "Kill 50 monsters", "20/50", "500", false},
        {"AchievementsButton", achievements + "Achievement0/", "Kill 100 monsters", "40/100", "1000", true},
    };
    for (const Case& c : cases) {
        open(c.button);
        // The RewardRow sits on the row object itself, so the trailing slash is cut off; with it
        // the path would ask for a child. find throws if the component is missing.
        EXPECT_NO_THROW(find<RewardRow>(c.row.substr(0, c.row.size() - 1))) << c.row;
        EXPECT_EQ(text(c.row + "Detail"), c.detail);
        EXPECT_EQ(text(c.row + "Process"), c.process);
        EXPECT_EQ(text(c.row + "GiftCount"), c.gift);
        EXPECT_EQ(find<Image>(c.row + "GiftIcon").sprite(), "icon/gold") << c.row;
        EXPECT_FALSE(find<RewardRow>(c.row.substr(0, c.row.size() - 1)).claimable()) << c.row;
        EXPECT_TRUE(shown(c.row + "Claim")) << c.row;
        if (c.hasBar) {
            // 40 of 100 fills 0.4 of the bar.
            EXPECT_FLOAT_EQ(find<Image>(c.row + "ProcessBar").fillAmount(), 0.4f);
        }
        // The part before the first slash is the screen, which gives "Missions/Back" and
        // "Achievements/Back". The screen is closed before the next case opens its own.
        press(c.row.substr(0, c.row.find('/')) + "/Back");
    }
}

} // namespace
