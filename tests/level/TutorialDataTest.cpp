#include <gtest/gtest.h>

#include "model/level/TutorialData.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// Tour kinds as the menu numbers them.
enum Kind { START = 1, UPGRADE = 2, SKILL = 3, ACESSORIES = 4, SHOP_EVENT = 5, MISSION_VIDGIFT = 6 };

class TutorialDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        data.loadAuthored();
        data.loadFromPref();
    }
    TutorialData data;
};

TEST_F(TutorialDataTest, ShipsSixPendingToursInSelectionOrder) {
    const std::vector<int> order = {START, SHOP_EVENT, UPGRADE, SKILL, ACESSORIES, MISSION_VIDGIFT};
    ASSERT_EQ(data.tutorials.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(data.tutorials[i].type, order[i]);
        EXPECT_EQ(data.tutorials[i].status, 0);
    }
    EXPECT_TRUE(PlayerPrefs::hasKey("TutorialData"));
}

TEST_F(TutorialDataTest, PendingToursAndTheSkillTourWaitingForLevelTwo) {
    EXPECT_FALSE(data.doneAllTutorial());
    for (int kind : {START, SHOP_EVENT, UPGRADE, ACESSORIES, MISSION_VIDGIFT})
        data.setTutorial(kind, 1);
    // Only the skill tour is left: it does not count below player level 2.
    EXPECT_FALSE(data.hasTutorial(0));
    EXPECT_FALSE(data.hasTutorial(1));
    EXPECT_TRUE(data.hasTutorial(2));
    EXPECT_FALSE(data.doneAllTutorial());
    data.setTutorial(SKILL, 1);
    EXPECT_TRUE(data.doneAllTutorial());
    EXPECT_FALSE(data.hasTutorial(5));

    // Every change is stored; a new start reads it back.
    TutorialData again;
    again.loadAuthored();
    again.loadFromPref();
    EXPECT_TRUE(again.doneAllTutorial());
    // A first start sets every tour pending again.
    again.initFirstTime();
    EXPECT_TRUE(again.hasTutorial(0));
}

} // namespace
