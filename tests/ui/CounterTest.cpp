/*
 * Checks that the menu's text counters follow the player's data through notifications. The tests
 * change the player, then read the texts to see which counters were redrawn, which missed the
 * change while hidden or not notified, and what is left once the menu scene is gone.
 */
#include "ui/MenuFixture.h"

#include <functional>
#include <map>

#include "model/data/CounterFather.h"
#include "play/counters/ListCounter.h"
#include "support/PlayerSetup.h"

namespace {

class CounterTest : public MenuTest {
  protected:
    const std::vector<std::string> names{"Gold", "Ruby", "Energy", "Skip", "nameinbg", "Exp"};
};

TEST_F(CounterTest, EachNotificationRedrawsOnlyItsOwnCounters) {
    // The rows run on one player and build on each other: the name "Ann" set in one row is still
    // expected in the next. The level is shown one higher than stored, so 4 reads "Lv:5".
    const struct {
        const char* name;
        std::function<void(PlayerData&)> change;
        std::map<std::string, std::string> want; // the counters redrawn, and what they show
    } cases[] = {
        {"gold", [](PlayerData& p) { p.addGold(234); }, {{"Gold", "1234"}}},
        {"ruby", [](PlayerData& p) { p.addRuby(-40); }, {{"Ruby", "60"}}},
        {"energy", [](PlayerData& p) { p.addEnergy(25); }, {{"Energy", "125"}}},
        {"skip", [](PlayerData& p) { p.addSkip(-5); }, {{"Skip", "0"}}},
        {"name", [](PlayerData& p) { p.setName("Ann"); }, {{"nameinbg", "Lv:1 Ann"}}},
        {"stats",
         [](PlayerData& p) {
             setUpPlayer(p, {{"level", 4}});
             CounterFather::changePlayerStat();
         },
         {{"nameinbg", "Lv:5 Ann"}, {"Exp", "0%"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker in every counter shows which ones the notification redrew.
        for (const std::string& n : names)
            find<Text>("TopBarCanvas/" + n).setText("?");
        c.change(player());
        for (const std::string& n : names) {
            // A counter the row does not list must still show the marker, so a redraw too many
            // fails as well as one missing.
            const auto it = c.want.find(n);
            EXPECT_EQ(text("TopBarCanvas/" + n), it != c.want.end() ? it->second : "?") << n;
        }
    }
}

TEST_F(CounterTest, StatCountersFollowTheirNotification) {
    open("UpgradeButton");
    setUpPlayer(player(), {{"hp", 4321}, {"atk", 210}, {"def", 99}});
    // Writing the stats through setUpPlayer redraws nothing; the texts change only with the
    // notification below.
    EXPECT_NE(text("UpgradeItem/hp"), "4321");
    CounterFather::changePlayerStat();
    EXPECT_EQ(text("UpgradeItem/hp"), "4321");
    EXPECT_EQ(text("UpgradeItem/atk"), "210");
    EXPECT_EQ(text("UpgradeItem/def"), "99");
    const float fill = find<Image>("TopBarCanvas/ExpSlider").fillAmount();
    EXPECT_FLOAT_EQ(fill, player().getExpFloat());
}

TEST_F(CounterTest, AHiddenCounterCatchesUpOnlyWhenRefreshed) {
    GameObject& gold = find<Text>("TopBarCanvas/Gold").gameObject();
    gold.setActive(false);
    player().addGold(500);
    gold.setActive(true);
    // Being shown again and stepped is not enough: the 500 added while hidden appears only after
    // UpdateData().
    t.engine().stepFixed();
    EXPECT_EQ(text("TopBarCanvas/Gold"), "1000");
    ListCounter::current()->UpdateData();
    EXPECT_EQ(text("TopBarCanvas/Gold"), "1500");
    // Listening again once shown.
    player().addGold(1);
    EXPECT_EQ(text("TopBarCanvas/Gold"), "1501");
}

TEST_F(CounterTest, TheHubLivesWithTheMenu) {
    EXPECT_NE(CounterFather::current(), nullptr);
    SceneManager::loadScene("Start");
    EXPECT_EQ(CounterFather::current(), nullptr);
    // The counters must have unsubscribed too, or the listener list would outlive their scene.
    EXPECT_EQ(CounterFather::listenerCount(CounterFather::Kind::Gold), 0u);
}

} // namespace
