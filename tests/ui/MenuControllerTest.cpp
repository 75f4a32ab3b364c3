/*
 * Checks what the menu does by itself when it opens and how its windows give way to one another:
 * the name prompt, the map for a next level, the upgrade screens, the rating bonus, the profile,
 * Escape and the panels that wait. Most tests first put state into the player, DataHolder or the
 * stored records, then load the scene again with reopen, because the menu acts on that state as it
 * opens. Widgets are looked up after the reload.
 */
#include <string>
#include <vector>

#include "model/data/NextLevelRequest.h"
#include "model/level/HighScore.h"
#include "model/level/TutorialData.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "support/PlayerSetup.h"
#include "ui/MenuFixture.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/levelmap/SelectLevel.h"
#include "ui/menucontroller/EnterYourName.h"
#include "ui/menucontroller/Profile.h"
#include "ui/menucontroller/UIController.h"

namespace {

// One high score for seed; the difficulty is 0 unless a case names another.
struct Best {
    const char* level;
    int stars;
    int difficult = 0;
};

class MenuControllerTest : public MenuTest {
  public:
    // The menu opened again, as when coming back from a level.
    void reopen() {
        SceneManager::loadScene("MainMenu");
        t.advance(0.1f);
    }
    // Gives all tours the same status; the tests use 1 for done and 0 for pending.
    void setTours(int status) {
        for (TutorialData::Tutorial& tour : t.holder().tutorialData()->tutorials)
            t.holder().tutorialData()->setTutorial(tour.type, status);
    }
    // Writes the JSON straight into the preferences, replacing whatever records were there. An
    // empty list gives {"listHighScore":[]}, which reads as no level passed.
    void seed(const std::vector<Best>& records) {
        std::string text = "{\"listHighScore\":[";
        for (size_t i = 0; i < records.size(); ++i)
            text += std::string(i ? "," : "") + "{\"levelName\":\"" + records[i].level +
                    "\",\"time\":50,\"numStar\":" + std::to_string(records[i].stars) +
                    ",\"difficult\":" + std::to_string(records[i].difficult) + "}";
        PlayerPrefs::setString(HighScore::key, text + "]}");
    }
    // Looked up at each call, so it gives the controller of the scene now loaded, also after
    // reopen. Without one it throws, which fails the test with a message instead of following a
    // null pointer.
    UIController& ui() {
        UIController* c = UIController::current();
        if (c == nullptr) throw std::logic_error("no menu controller");
        return *c;
    }
    InputField& nameField() { return find<InputField>("EnterName/Panel/InputField"); }
};

TEST_F(MenuControllerTest, FirstVisitOffersAGuestNameThatAnEmptyFieldKeeps) {
    ASSERT_TRUE(shown("EnterName"));
    const std::string offered = nameField().text();
    // "Guest" and five digits make 10 characters.
    ASSERT_EQ(offered.size(), 10u) << offered;
    EXPECT_EQ(offered.substr(0, 5), "Guest");

    // Digits are 0 to 8: many names drawn, never a 9.
    EnterYourName& probe = SceneManager::createObject("Probe").addComponent<EnterYourName>();
    // substr(5) drops "Guest", so 60 names give 300 digits. With even draws, the chance that no 8
    // turns up among them is (8/9)^300, far too small to matter.
    std::string digits;
    for (int i = 0; i < 60; ++i) {
        probe.makeRandomName();
        digits += probe.randomName().substr(5);
    }
    EXPECT_EQ(digits.find('9'), std::string::npos) << digits;
    EXPECT_NE(digits.find('8'), std::string::npos) << digits;

    // The draws are queued before the reload because the name is made while the menu opens. They
    // become the digits in the same order: 3, 0, 5, 1, 7 gives "Guest30517".
    Random::forceNext({3, 0, 5, 1, 7});
    reopen();
    ASSERT_TRUE(shown("EnterName"));
    EXPECT_EQ(nameField().text(), "Guest30517");
    nameField().setText("");
    press("EnterName/Panel/OK");
    EXPECT_EQ(player().name(), "Guest30517");
    EXPECT_FALSE(shown("EnterName"));

    // A named player is not asked again; a typed name replaces the offer.
    reopen();
    EXPECT_FALSE(shown("EnterName"));
    // An empty name makes the player count as unnamed, so the next opening asks again.
    setUpPlayer(player(), {{"name", ""}});
    reopen();
    nameField().setText("Rin");
    press("EnterName/Panel/OK");
    EXPECT_EQ(player().name(), "Rin");
}

TEST_F(MenuControllerTest, NextLevelOpensTheMapOnItsPageWithItSelected) {
    seed({{"1-1", 1}, {"1-10", 1}});
    // The request, map and level are all set before the reload, since the opening menu takes them
    // from there. Pages count from 0, so level 11 is on the second one, Stack1.
    NextLevelRequest::request();
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(11);
    reopen();
    ASSERT_TRUE(shown("SelectLevel"));
    EXPECT_EQ(find<SelectLevel>("SelectLevel").curLevelStack(), 1);
    EXPECT_TRUE(shown("SelectLevel/Stack1"));
    EXPECT_TRUE(shown("SelectLevel/PrePlay"));
    EXPECT_EQ(DataHolder::selectedMap(), 1);
    EXPECT_EQ(DataHolder::selectedLevel(), 11);
}

TEST_F(MenuControllerTest, OpeningShowsOneAskedScreenElseTheRatingCheckPaysTheBonus) {
    // With a name set, the name prompt stays out of the openings below.
    player().setName("Rin");
    // The item flag goes before the skill flag: with both set UpgradeItem opens alone and the
    // skill flag is kept for a later opening. The rating check is reached when neither flag is set
    // and no tour is pending, so in the other cases the bonus stays due.
    const struct {
        const char* name;
        bool item, skill, toursDone;
        std::string screen; // empty: none of the two
        bool skillAfter;
        bool bonusPaid;
    } cases[] = {
        {"both flags", true, true, true, "UpgradeItem", true, false},
        {"skill flag", false, true, true, "SkillTree", false, false},
        {"tour pending", false, false, false, "", false, false},
        {"nothing pending", false, false, true, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setTours(c.toursDone ? 1 : 0);
        DataHolder::setShowUpgradeItem(c.item);
        DataHolder::setShowUpgradeSkill(c.skill);
        t.holder().setWillShow3Ruby(true);
        const int ruby = player().ruby();
        reopen();
        EXPECT_EQ(shown("UpgradeItem"), c.screen == "UpgradeItem");
        EXPECT_EQ(shown("SkillTree"), c.screen == "SkillTree");
        EXPECT_FALSE(DataHolder::showUpgradeItem());
        EXPECT_EQ(DataHolder::showUpgradeSkill(), c.skillAfter);
        EXPECT_EQ(shown("Bonus3Ruby"), c.bonusPaid);
        EXPECT_EQ(player().ruby(), ruby + (c.bonusPaid ? 3 : 0));
        // The pending mark goes exactly when the 3 rubies are paid; were it kept, the next opening
        // would pay them again.
        EXPECT_EQ(t.holder().willShow3Ruby(), !c.bonusPaid);
    }
}

TEST_F(MenuControllerTest, RatingCheckFromATourPaysAPendingBonusOnce) {
    t.holder().setWillShow3Ruby(true);
    const int ruby = player().ruby();
    // Called directly, without a reload. The first call pays and clears the pending mark, so the
    // second finds nothing due and the rubies stay at +3.
    ui().checkRate();
    EXPECT_TRUE(shown("Bonus3Ruby"));
    EXPECT_EQ(player().ruby(), ruby + 3);
    press("Bonus3Ruby/Panel/OK");
    t.advance(0.3f);
    EXPECT_FALSE(shown("Bonus3Ruby"));
    ui().checkRate();
    EXPECT_FALSE(shown("Bonus3Ruby"));
    EXPECT_EQ(player().ruby(), ruby + 3);
}

TEST_F(MenuControllerTest, ProfileFindsTheLastPassedLevelAndStarsUpToTheFirstGap) {
    // The last level looks past gaps while the star sum stops at the first one: 1-1 with 1 star
    // and 1-3 with 3 give "1-3" but a sum of 1. Difficulty outweighs the map, so 1-2 at difficulty
    // 1 comes after 3-1 at 0. Its star is not added, because 1-2 is missing at difficulty 0 and
    // the sum ends at 2.
    const struct {
        const char* name;
        std::vector<Best> records;
        const char* lasted;
        int stars;
    } cases[] = {
        {"none", {}, "---", 0},
        {"1-1 to 1-3", {{"1-1", 1}, {"1-2", 2}, {"1-3", 3}}, "1-3", 6},
        {"1-2 missing", {{"1-1", 1}, {"1-3", 3}}, "1-3", 1},
        {"a harder difficulty comes last", {{"1-1", 2}, {"3-1", 3}, {"1-2", 1, 1}}, "1-2", 2},
        {"levels past 15 are not read", {{"1-1", 1}, {"1-16", 3}}, "1-1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seed(c.records);
        EXPECT_EQ(Profile::lastPassedLevel(), c.lasted);
        EXPECT_EQ(Profile::getTotalStar(), c.stars);
    }

    // The menu's Profile button shows the screen filled.
    player().setName("Rin");
    player().addTotalKillMons(42);
    open("ProfileButton");
    ASSERT_TRUE(shown("Profile"));
    EXPECT_EQ(text("Profile/Name"), "Rin");
    EXPECT_EQ(text("Profile/Level"), "Lvl: 1");
    EXPECT_EQ(text("Profile/HighestLevel"), "1-1");
    EXPECT_EQ(text("Profile/TotalStar"), "1");
    EXPECT_EQ(text("Profile/TotalKill"), "42");
}

TEST_F(MenuControllerTest, BackKeyOffersToQuit) {
    // The quit request belongs to the class and not to one controller, so it is cleared before and
    // after to keep tests from seeing each other's.
    UIController::clearQuitRequest();
    Input::press(KeyCode::Escape);
    t.engine().stepFixed();
    // Held for one step and then let go, so that the next press is a new one.
    Input::release(KeyCode::Escape);
    ASSERT_TRUE(shown("QuitGame"));
    press("QuitGame/Panel/RateGroup/Cancel");
    EXPECT_FALSE(shown("QuitGame"));
    EXPECT_FALSE(UIController::quitRequested());

    Input::press(KeyCode::Escape);
    t.engine().stepFixed();
    Input::release(KeyCode::Escape);
    press("QuitGame/Panel/RateGroup/Quit");
    EXPECT_TRUE(UIController::quitRequested());
    UIController::clearQuitRequest();
}

TEST_F(MenuControllerTest, EscapeClosesTheWindowOnTopBeforeOfferingToQuit) {
    setTours(1);
    // One whole press of Escape. The half second after it lets a closing window finish before its
    // visibility is asked.
    const auto escape = [this] {
        Input::press(KeyCode::Escape);
        t.engine().stepFixed();
        Input::release(KeyCode::Escape);
        t.advance(0.5f);
    };
    struct Case {
        const char* menuButton;
        const char* screen;
    };
    const Case cases[] = {
        {"MissionsButton", "Missions"},   {"AchievementsButton", "Achievements"},
        {"ShopButton", "Shop"},           {"EventsButton", "EventPop"},
        {"SettingsButton", "Setting"},    {"InventoryButton", "Accessories"},
        {"UpgradeButton", "UpgradeItem"}, {"SkillsButton", "SkillTree"},
        {"PlayButton", "SelectLevel"},    {"TreasureButton", "Treasure"},
        {"MarketButton", "BlackMarket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        open(c.menuButton);
        ASSERT_TRUE(shown(c.screen));
        escape();
        EXPECT_FALSE(shown(c.screen));
        // One press does one thing: the Escape that closes a screen must not also bring up the
        // offer to quit.
        EXPECT_FALSE(shown("QuitGame"));
    }
    // A panel over a screen goes first, then the screen.
    seed({{"1-1", 3}});
    open("PlayButton");
    ASSERT_TRUE(press("SelectLevel/Stack0/Level1-1"));
    ASSERT_TRUE(shown("SelectLevel/PrePlay"));
    escape();
    EXPECT_FALSE(shown("SelectLevel/PrePlay"));
    EXPECT_TRUE(shown("SelectLevel"));
    escape();
    EXPECT_FALSE(shown("SelectLevel"));
    // The bare menu offers to quit; Escape again takes the offer back.
    escape();
    EXPECT_TRUE(shown("QuitGame"));
    escape();
    EXPECT_FALSE(shown("QuitGame"));
    EXPECT_FALSE(UIController::quitRequested());
}

TEST_F(MenuControllerTest, PanelsWaitForTheScreenBeforeThem) {
    // The starter pack follows the upgrade popup's close by a frame.
    ui().parts().upgradePop->setActive(true);
    ui().showStarterPackAfterTut();
    t.advance(0.2f);
    EXPECT_FALSE(shown("StarterPack"));
    ui().parts().upgradePop->setActive(false);
    t.engine().stepFixed();
    t.engine().stepFixed();
    EXPECT_TRUE(shown("StarterPack"));

    // Panels hidden for the inventory come back 0.2 s after it closes.
    ui().onExtendClickFromPrePlay();
    ASSERT_TRUE(menu().parts().accessories->activeInHierarchy());
    EXPECT_EQ(menu().parts().accessories->getComponent<AccessoriesManager>()->currentTab(),
              TypeExtend::MATERIAL);
    GameObject* panel = ui().parts().starterPack;
    // The panel is hidden before it is handed over, as the wait brings back what it is given. Half
    // a second with the inventory open shows that the 0.2 s does not start early: after the close
    // the panel is still hidden at 0.1 s and back at 0.3 s.
    panel->setActive(false);
    ui().waitToCloseAccessoriCor({panel});
    t.advance(0.5f);
    EXPECT_FALSE(panel->activeSelf());
    menu().parts().accessories->setActive(false);
    t.advance(0.1f);
    EXPECT_FALSE(panel->activeSelf());
    t.advance(0.2f);
    EXPECT_TRUE(panel->activeSelf());
}

} // namespace
