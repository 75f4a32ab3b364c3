#include "ui/MenuFixture.h"

#include <string>
#include <vector>

#include "model/progression/AchievementData.h"
#include "support/PlayerSetup.h"
#include "ui/menu/Notifier.h"

namespace {

class FirstShowTest : public MenuTest {
  public:
    // The object at a path of names under a root of the scene, hidden or not; null when there is none.
    GameObject* at(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* root = SceneManager::findByName(path.substr(0, slash), true);
        if (root == nullptr || slash == std::string::npos) return root;
        Transform* found = root->transform().find(path.substr(slash + 1));
        return found ? &found->gameObject() : nullptr;
    }
};

struct FirstShow {
    const char* open; // the menu button
    const char* tab;  // then the tab pressed in the screen, or ""

    const char* content; // a text of the content, made by the first show
    const char* shows;
    const char* back; // what closes the screen again
};

// The screens whose content is made when first shown open with it, and a second opening makes none anew.
TEST_F(FirstShowTest, EachScreenFilledOnItsFirstShowOpensWithItsContentOnce) {
    const FirstShow cases[] = {
        {"EventsButton", "", "EventPop/Pages/Daily/Days/Day1/DayName", "Day 1", "EventPop/Back"},
        {"EventsButton", "EventPop/VideoGiftTab", "EventPop/Pages/Video/Video2/Title", "Video 2",
         "EventPop/Back"},
        {"EventsButton", "EventPop/StackGiftTab", "EventPop/Pages/Stack/Stack1/Collect/Label", "Collect",
         "EventPop/Back"},
        {"ShopButton", "", "Shop/PackagesPage/Pager/Viewport/Content/Package-starter/Buy/RealPrice", "1.99$",
         "Shop/Back"},
        {"ShopButton", "Shop/RubyTab", "Shop/RubyPage/RubyPack3/Number", "420 +210", "Shop/Back"},
        {"AchievementsButton", "", "Achievements/List/Viewport/Content/Achievement0/Detail",
         "Kill 100 monsters", "Achievements/Back"},
        {"SettingsButton", "", "Setting/MusicValue", "100 %", "Setting/Back"},
        {"MarketButton", "", "BlackMarket/Note", "New offers every hour; each can be bought once.",
         "BlackMarket/Back"},
        {"ProfileButton", "", "Profile/BestComboLabel", "Best combo", "Profile/Back"},
    };
    for (const FirstShow& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string screen = std::string(c.back).substr(0, std::string(c.back).find('/'));
        open(c.open);
        if (*c.tab != 0) {
            ASSERT_TRUE(press(c.tab));
        }
        ASSERT_TRUE(shown(c.content));
        EXPECT_EQ(plain(c.content), c.shows);
        const size_t made = at(c.content)->transform().parent()->childCount();
        ASSERT_TRUE(press(c.back));
        t.advance(0.5f);
        EXPECT_FALSE(shown(screen));

        open(c.open);
        if (*c.tab != 0) {
            ASSERT_TRUE(press(c.tab));
        }
        EXPECT_TRUE(shown(c.content));
        EXPECT_EQ(at(c.content)->transform().parent()->childCount(), made);
        ASSERT_TRUE(press(c.back));
        t.advance(0.5f);
    }
}

TEST_F(FirstShowTest, TheContentIsNotThereUntilItsScreenOpensButTheBadgesAndTourTargetsAre) {
    for (const char* later :
         {"EventPop/Pages/Daily/Days", "EventPop/Pages/Vip/Tiers", "Shop/RubyPage/RubyPack3",
          "Achievements/List", "Setting/MusicSlider", "BlackMarket/Offer0", "Profile/NameLabel",
          "Accessories/MainGrid/Scroll/Viewport/Content/Slot0"})
        EXPECT_EQ(at(later), nullptr) << later;
    for (const char* now : {"EventPop/DailyGiftTab/Badge", "EventPop/VipGiftTab/Badge", "Shop/Back",
                            "Missions/List/Viewport/Content/Mission0", "UpgradeItem/RowGloves/BuyGold",
                            "Accessories/MatTab", "SelectLevel/Stack0/Level1-1"})
        EXPECT_NE(at(now), nullptr) << now;

    // The inventory's grid makes the record's 52 cells when it is first shown.
    open("InventoryButton");
    EXPECT_TRUE(shown("Accessories/MainGrid/Scroll/Viewport/Content/Slot51"));
    EXPECT_EQ(at("Accessories/MainGrid/Scroll/Viewport/Content/Slot52"), nullptr);
}

// A menu started on records with something to collect lights its buttons' badges at once, though none of
// their screens was ever opened.
TEST_F(FirstShowTest, TheMenuButtonsBadgesAreLitAtTheStartFromTheRecords) {
    setUpPlayer(player(), {{"rewardGrownGift", {1, 0, -1}}});
    t.holder().achievementData()->addDone("KILL-MONSTER", 100);
    SceneManager::loadScene("MainMenu");
    t.engine().stepFixed();
    for (const char* badge : {"EventsButton/Badge", "MissionsButton/Badge"}) {
        SCOPED_TRACE(badge);
        Notifier& notifier = find<Notifier>(badge);
        EXPECT_GE(notifier.counter(), 1);
        EXPECT_TRUE(notifier.parts().redNote->activeSelf());
    }
    EXPECT_EQ(at("EventPop/Pages/Growth/Growth1"), nullptr);
    EXPECT_EQ(at("Achievements/List"), nullptr);
}

} // namespace
