/*
 * Checks how achievement progress is counted, saved, shown and claimed. AchievementDefine supplies
 * goals, steps and gifts, while AchievementData keeps a save entry for each code and looks the
 * definition up through a pointer. The fixture loads both over an in-memory preference store and
 * collects log lines, so a test can drive progress with addDone and then check status, stored
 * values and warnings. A claim depends on the entry's status, which addDone moves to reached when
 * the count meets the goal.
 */
#include <gtest/gtest.h>

#include "model/events/AchievementDefine.h"
#include "model/progression/AchievementData.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/RecordJson.h"

namespace {

class AchievementDataTest : public ::testing::Test {
  protected:
    // The memory store is installed before loadFromPref, so no progress carries over from another
    // test. The definitions are loaded before data receives a pointer to them.
    void SetUp() override {
        PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        Log::setSink([this](Log::Level, const std::string& line) { logs.push_back(line); });
        define.load();
        data.loadAuthored();
        data.setDefine(&define);
        data.loadFromPref();
    }
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { Log::setSink({}); }

    // Declared before data, which holds a pointer to it, so it is destroyed after data.
    AchievementDefine define;
    AchievementData data;
    std::vector<std::string> logs;
};

// Definitions and save entries are matched by index here, so both lists must have the same length
// and order.
TEST_F(AchievementDataTest, ShippedAchievementsMatchTheirSaveEntries) {
    ASSERT_EQ(data.achievements().size(), define.achievements.size());
    for (size_t i = 0; i < define.achievements.size(); ++i) {
        const Achievement& a = define.achievements[i];
        EXPECT_EQ(data.achievements()[i].code, a.code);
        EXPECT_GT(a.number, 0) << a.code;
        EXPECT_GT(a.numberStep, 0) << a.code; // a step that does not raise the goal would pay forever
        EXPECT_GT(a.gift.number, 0) << a.code;
    }
}

TEST_F(AchievementDataTest, EveryEventCodeAdvancesOnlyItsAchievement) {
    const std::vector<std::string> codes = {"KILL-MONSTER", "PASS-LEVEL", "REACH-LEVEL", "UP-ARMOR",
                                            "UP-SHOE",      "UP-GLOVER",  "UP-PANTS"};
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const Achievement* a = define.getAchievement(code);
        ASSERT_NE(a, nullptr);
        // Stops one short of the goal: with a goal of 10 it adds 9, the entry is still not
        // claimable, and the next call reaches it. An event that also advanced another code would
        // make that one reach its goal early.
        for (int i = 0; i < a->number - 1; ++i)
            data.addDone(code);
        EXPECT_FALSE(data.getAchievementSave(code)->canReward(a));
        data.addDone(code);
        EXPECT_EQ(data.getAchievementSave(code)->status, AchievementData::statusReached);
        data.addDone(code); // a lifetime total keeps counting past the goal
        EXPECT_EQ(data.getAchievementSave(code)->done, a->number + 1);
        // A second object reads only the stored preferences, which shows that addDone saves the
        // progress without a separate save call.
        AchievementData again;
        again.loadFromPref();
        EXPECT_EQ(again.getAchievementSave(code)->done, a->number + 1);
    }
    EXPECT_EQ(data.countCanReward(), static_cast<int>(codes.size()));
    // Mission-only codes have no achievement.
    data.addDone("KILL-MONS");
    data.addDone("COMPLETE-ALL");
    // Exactly two lines: each unknown code logs once, and the valid events above logged nothing.
    EXPECT_EQ(logs.size(), 2u);
}

// Uses its own small table so that the expected numbers do not depend on the shipped data. The
// goal is number + curStep x numberStep, and the gift grows in the same way by giftValueStep.
TEST_F(AchievementDataTest, StepsRaiseGoalGiftAndTexts) {
    AchievementDefine table;
    RecordJson::read(table, nlohmann::ordered_json::parse(R"({"achievements":[
        {"code":"KILL-MONSTER","detail":"Kill #VALUE monsters","number":100,"numberStep":100,
         "gift":{"code":"GOLD","type":0,"number":10},"giftValueStep":5},
        {"code":"REACH-LEVEL","detail":"Reach level #VALUE","number":5,"numberStep":5,
         "gift":{"code":"RUBY","type":1,"number":3},"giftValueStep":1}]})"));
    const Achievement* kill = table.getAchievement("KILL-MONSTER");
    // The fields are code, step, done count and status.
    AchievementData::AchievementSave save{"KILL-MONSTER", 0, 250, AchievementData::statusReached};
    EXPECT_EQ(save.getCurNumber(kill), 100);
    EXPECT_EQ(save.getCurGift(kill).number, 10);
    EXPECT_EQ(save.getCurGift(kill).type, Common::ItemTypeUI::GOLD);
    EXPECT_EQ(save.getCurDetail(kill), "Kill 100 monsters");
    // The progress text is not capped at the goal, so extra progress stays visible.
    EXPECT_EQ(save.getCurProcessString(kill), "250/100");
    save.curStep = 2;
    // At step 2 the goal is 100 + 2 x 100 = 300 and the gift 10 + 2 x 5 = 20. The done count is a
    // lifetime total, so 250 is now short of the goal.
    EXPECT_EQ(save.getCurNumber(kill), 300);
    EXPECT_EQ(save.getCurGift(kill).number, 20);
    EXPECT_EQ(save.getCurGift(kill).code, "GOLD");
    EXPECT_FLOAT_EQ(save.getCurProcessFloat(kill), 250.0f / 300.0f);
    // The player record counts levels from 0: a goal of 5 reads as reaching level 6.
    AchievementData::AchievementSave reach{"REACH-LEVEL", 0, 0, AchievementData::statusAhead};
    EXPECT_EQ(reach.getCurDetail(table.getAchievement("REACH-LEVEL")), "Reach level 6");
    // Very high steps stop at the 32-bit range instead of wrapping to a negative goal.
    save.curStep = 2000000000;
    // The plain result would be 100 + 2000000000 x 100, far above 2147483647, so it is held at
    // that limit.
    EXPECT_EQ(save.getCurNumber(kill), std::numeric_limits<int>::max());
}

TEST_F(AchievementDataTest, ClaimRefusedWhileTheStepIsNotReached) {
    const Achievement* a = define.getAchievement("PASS-LEVEL");
    EXPECT_FALSE(data.reward(a));
    EXPECT_FALSE(data.reward("PASS-LEVEL"));
    // A null definition and an unknown code are refused with false, just like a goal that is not
    // reached.
    EXPECT_FALSE(data.reward(nullptr));
    EXPECT_FALSE(data.reward("NO-SUCH"));
    EXPECT_EQ(data.getAchievementSave("PASS-LEVEL")->curStep, 0);
    // Claimed and waiting for the next goal: refused too.
    data.getAchievementSave("PASS-LEVEL")->status = AchievementData::statusClaimed;
    data.getAchievementSave("PASS-LEVEL")->done = a->number;
    // The done count meets the goal here, but the claimed status alone is enough to refuse.
    EXPECT_FALSE(data.reward(a));
}

TEST_F(AchievementDataTest, FirstRunStartsEveryAchievementAtStepZero) {
    // Gives every entry a step, a count and a claimed status first, so that the reset has
    // something to undo.
    for (const auto& a : data.achievements())
        *data.getAchievementSave(a.code) = {a.code, 4, 99, AchievementData::statusClaimed};
    data.initFirstTime();
    for (const auto& a : data.achievements()) {
        EXPECT_EQ(a.curStep, 0);
        EXPECT_EQ(a.done, 0);
        EXPECT_EQ(a.status, AchievementData::statusAhead);
    }
}

} // namespace
