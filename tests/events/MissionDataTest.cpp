/*
 * Follows the daily missions from report to claim without a whole engine. Definitions hold the
 * goals and gifts, MissionData holds the progress, and setDefine joins the two before progress is
 * reported. addDone raises a mission's count up to its goal, and a mission that gets there counts
 * once towards "COMPLETE-ALL"; reward then moves it from reached to claimed. Copies read back from
 * the prefs show what was really stored, and the captured log lines show that unknown codes were
 * reported.
 */
#include <gtest/gtest.h>

#include "model/events/MissionBadge.h"
#include "model/events/MissionDefine.h"
#include "model/progression/MissionData.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/RecordJson.h"

namespace {

// The shipped missions and their save entries, on a fresh store.
class MissionDataTest : public ::testing::Test {
  protected:
    // The empty store goes in before anything is loaded, so progress saved by an earlier test
    // cannot leak into this one.
    void SetUp() override {
        PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        Log::setSink([this](Log::Level, const std::string& line) { logs.push_back(line); });
        define.load();
        data.loadAuthored();
        data.setDefine(&define);
        data.loadFromPref();
    }
    // The sink writes to a member of this fixture, so it has to go before the fixture does.
    void TearDown() override { Log::setSink({}); }

    // Reads a second record from the prefs. Comparing against it shows what was saved, where data
    // would only show what is in memory.
    MissionData stored() {
        MissionData copy;
        copy.loadFromPref();
        return copy;
    }

    MissionDefine define;
    MissionData data;
    std::vector<std::string> logs;
};

TEST_F(MissionDataTest, ShippedMissionsMatchTheirSaveEntries) {
    // The sizes must agree before the loop, which reads both lists with one index.
    ASSERT_EQ(data.missions().size(), define.missions.size());
    for (size_t i = 0; i < define.missions.size(); ++i) {
        EXPECT_EQ(data.missions()[i].code, define.missions[i].code);
        EXPECT_GT(define.missions[i].number, 0) << define.missions[i].code;
        EXPECT_GT(define.missions[i].gift.number, 0) << define.missions[i].code;
        EXPECT_EQ(data.missions()[i].status, MissionData::statusAhead);
    }
    EXPECT_NE(define.getMission("COMPLETE-ALL"), nullptr);
    EXPECT_EQ(define.getMission("NO-SUCH"), nullptr);
}

TEST_F(MissionDataTest, EveryEventCodeAdvancesOnlyItsMissionUpToTheGoal) {
    // The codes the game reports directly. "COMPLETE-ALL" is left out because it advances through
    // the others.
    const std::vector<std::string> codes = {"KILL-MONS", "KILL-BOSS", "PASS-LEVEL", "UP-ARMOR", "UP-SHOE",
                                            "UP-GLOVER", "UP-PANTS",  "UP-SKILL",   "CRAFT",    "PURCHASER"};
    int reached = 0;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const Mission* mission = define.getMission(code);
        ASSERT_NE(mission, nullptr);
        const int goal = mission->number;
        // Stops one short of the goal. With a goal of 2 this reports once and done is 1; with a
        // goal of 1 the loop does not run and done is 0.
        for (int i = 0; i < goal - 1; ++i)
            data.addDone(code, 1);
        EXPECT_EQ(data.getMission(code)->done, goal - 1);
        EXPECT_FALSE(data.getMission(code)->canReward(mission));
        data.addDone(code, 1);
        ++reached;
        // A reached mission no longer counts: done stays at the goal until the next day.
        data.addDone(code, 1);
        EXPECT_EQ(data.getMission(code)->done, goal);
        EXPECT_EQ(data.getMission(code)->status, MissionData::statusReached);
        EXPECT_TRUE(data.getMission(code)->canReward(mission));
        const int completeAllGoal = define.getMission("COMPLETE-ALL")->number;
        // Grows by one for each mission reached and stops at its own goal. With a goal of 8, the
        // ninth and tenth missions would leave it at 8.
        EXPECT_EQ(data.getMission("COMPLETE-ALL")->done, std::min(reached, completeAllGoal));
        // Every report is stored at once.
        EXPECT_EQ(stored().getMission(code)->done, goal);
    }
    for (const MissionData::MissionSave& m : data.missions()) {
        if (m.code != "COMPLETE-ALL") {
            EXPECT_EQ(m.status, MissionData::statusReached) << m.code;
        }
    }
    EXPECT_EQ(data.getMission("COMPLETE-ALL")->status, MissionData::statusReached);
    // Nothing has been claimed yet, so the count takes in all missions, "COMPLETE-ALL" among them.
    EXPECT_EQ(data.countCanReward(), static_cast<int>(data.missions().size()));
}

TEST_F(MissionDataTest, CompleteAllCountsOtherMissionsAgainstItsOwnGoal) {
    // Small goals with known numbers. "COMPLETE-ALL" asks for 2 while three other missions can be
    // reached, so the third must change nothing.
    MissionDefine small;
    RecordJson::read(small, nlohmann::ordered_json::parse(R"({"missions":[
        {"code":"KILL-MONS","number":50},{"code":"CRAFT","number":1},{"code":"UP-SKILL","number":2},
        {"code":"COMPLETE-ALL","number":2}]})"));
    MissionData d;
    RecordJson::read(d, nlohmann::ordered_json::parse(R"({"missions":[
        {"code":"KILL-MONS"},{"code":"CRAFT"},{"code":"UP-SKILL"},{"code":"COMPLETE-ALL"}]})"));
    d.setDefine(&small);
    d.initFirstTime();

    for (int i = 0; i < 49; ++i)
        d.addDone("KILL-MONS");
    EXPECT_EQ(d.getMission("COMPLETE-ALL")->done, 0);
    d.addDone("KILL-MONS"); // the 50th kill reaches the goal
    EXPECT_EQ(d.getMission("KILL-MONS")->done, 50);
    EXPECT_EQ(d.getMission("COMPLETE-ALL")->done, 1);
    d.addDone("KILL-MONS"); // ignored: no second count towards "COMPLETE-ALL"
    EXPECT_EQ(d.getMission("COMPLETE-ALL")->done, 1);
    // This form takes the size of the report as its last argument. 5 against a goal of 2 gives
    // done 2, and the mission still counts only once.
    d.addDone(nullptr, "UP-SKILL", 5); // a big report is capped at the goal
    EXPECT_EQ(d.getMission("UP-SKILL")->done, 2);
    EXPECT_EQ(d.getMission("COMPLETE-ALL")->done, 2);
    EXPECT_EQ(d.getMission("COMPLETE-ALL")->status, MissionData::statusReached);
    // The third mission reached: the count stays at its goal of 2.
    d.addDone("CRAFT");
    EXPECT_EQ(d.getMission("COMPLETE-ALL")->done, 2);
}

TEST_F(MissionDataTest, ClaimRefusedUnlessReachedAndNotYetClaimed) {
    const std::string code = "KILL-BOSS";
    // Refused with no progress made, and the status must stay as it was.
    EXPECT_FALSE(data.reward(code));
    EXPECT_FALSE(data.claim(code));
    EXPECT_EQ(data.getMission(code)->status, MissionData::statusAhead);
    EXPECT_FALSE(data.reward("NO-SUCH"));
    EXPECT_EQ(data.countCanReward(), 0);

    for (int i = 0; i < define.getMission(code)->number; ++i)
        data.addDone(code);
    EXPECT_EQ(data.countCanReward(), 1);
    EXPECT_TRUE(data.reward(code));
    EXPECT_EQ(data.getMission(code)->status, MissionData::statusClaimed);
    // The claim has to be in the store too, otherwise a restart would offer the gift again.
    EXPECT_EQ(stored().getMission(code)->status, MissionData::statusClaimed);
    EXPECT_FALSE(data.reward(code)); // once only
    EXPECT_EQ(data.countCanReward(), 0);
    data.addDone(code); // a claimed mission no longer counts
    EXPECT_EQ(data.getMission(code)->status, MissionData::statusClaimed);
}

TEST_F(MissionDataTest, NewDayStartsEveryMissionOverAndLosesUnclaimedGifts) {
    for (const Mission& m : define.missions)
        data.addDone(nullptr, m.code, m.number);
    // One mission is claimed and the others are left reached, so the reset is tried on both
    // states.
    ASSERT_TRUE(data.reward("KILL-MONS"));
    ASSERT_EQ(data.getMission("CRAFT")->status, MissionData::statusReached);
    data.initFirstTime();
    // Writes the reset to the prefs, which is where the checks below read it from.
    data.save();
    const MissionData saved = stored();
    for (const MissionData::MissionSave& m : saved.missions()) {
        EXPECT_EQ(m.done, 0) << m.code;
        EXPECT_EQ(m.status, MissionData::statusAhead) << m.code;
    }
}

TEST_F(MissionDataTest, UnknownCodesAreSkippedWithALogLine) {
    data.addDone("KILL-MONSTER"); // an achievement code: no daily mission counts it
    EXPECT_FALSE(logs.empty());
    // An entry left in a save by an older catalogue has no definition: an error, never a crash.
    nlohmann::json saved = nlohmann::json::parse(data.toJson());
    nlohmann::json old;
    old["code"] = "OLD-MISSION";
    old["done"] = 3;
    old["status"] = MissionData::statusReached;
    saved["missions"].push_back(old);
    ASSERT_TRUE(data.loadFromJson(saved.dump()));
    // Cleared so that the last check sees only lines logged by the calls on the old entry.
    logs.clear();
    // The entry says it is reached, yet without a definition there is no gift to claim, so it is
    // not counted. Its done value also stays at 3.
    EXPECT_EQ(data.countCanReward(), 0);
    data.addDone("OLD-MISSION");
    EXPECT_FALSE(data.reward("OLD-MISSION"));
    EXPECT_EQ(data.getMission("OLD-MISSION")->done, 3);
    EXPECT_FALSE(logs.empty());
}

TEST_F(MissionDataTest, EveryReportAndClaimRedrawsTheBadge) {
    int redraws = 0;
    MissionBadge::setRedraw([&redraws] { ++redraws; });
    data.addDone("KILL-BOSS");
    EXPECT_EQ(redraws, 1);
    data.addDone("KILL-BOSS"); // reaches the goal, then "COMPLETE-ALL" counts too
    // From 1, the report itself makes 2 and the step of "COMPLETE-ALL" makes 3.
    EXPECT_EQ(redraws, 3);
    data.reward("KILL-BOSS");
    EXPECT_EQ(redraws, 4);
    // The callback holds a reference to the local counter, so it must be removed before the test
    // ends. The report that follows also shows that addDone works with no callback set.
    MissionBadge::setRedraw(nullptr);
    data.addDone("CRAFT");
    EXPECT_EQ(redraws, 4);
}

TEST(MissionTest, DetailReplacesEveryValueToken) {
    struct Case {
        std::string detail;
        int number;
        std::string expected;
    };
    // Covers one token, several tokens, none and an empty text. A text without the token comes
    // back unchanged, whatever the number.
    const std::vector<Case> cases = {
        {"Kill #VALUE monsters", 50, "Kill 50 monsters"},
        {"#VALUE and #VALUE", 3, "3 and 3"},
        {"No token", 7, "No token"},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        Mission m;
        m.detail = c.detail;
        m.number = c.number;
        EXPECT_EQ(m.getDetail(), c.expected);
    }
}

} // namespace
