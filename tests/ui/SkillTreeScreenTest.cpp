/*
 * Drives the skill tree screen of the running menu through button presses addressed by scene path,
 * then compares what the screen shows with the saved skill, player and mission data. A test puts
 * the saves into a wanted state, opens the tree, selects a node and works with the detail panel.
 * State written straight into the saves goes in before the tree is opened or reopened, except for
 * the amounts of gold and ruby, which two tests change while the screen is up. Covered are buying,
 * refusals, the fork where one line shuts out its siblings, and the scroll range of the strip.
 */
#include "ui/MenuFixture.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/progression/MissionData.h"
#include "model/progression/SkillData.h"
#include "support/PlayerSetup.h"

namespace {

// Path prefix of the detail panel. Names appended to it address the panel's children, and those
// children describe the selected skill.
const std::string detail = "SkillTree/Detail/";

class SkillTreeScreenTest : public MenuTest {
  public:
    // Hands out the live save record, so a test can write through it to set up a state and read it
    // later to see what a press did. The lookup is dereferenced at once, so the code must belong
    // to a known skill.
    SkillSave& skill(const std::string& code) { return *t.holder().skillData()->getASkill(code); }
    // Opens the screen; it shows the basic attack first.
    void openTree() { open("SkillsButton"); }
    // The fatal assertion returns from this helper, not from the test that called it. After a
    // failed select() the test carries on with the previously selected node.
    void select(const std::string& code) {
        ASSERT_TRUE(press("SkillTree/TreeView/Viewport/SkillStrip/Nodes/" + code));
    }
    // The fast punch learned at player level 7: its three lines are open, none chosen yet.
    void atTheFork() {
        // Call this before openTree(), as both users do, because it writes to the saves and not to
        // the screen. The punch gets level 1 and three met conditions, while its follow-up lines
        // stay at level 0. Their conditions[2] is left alone here: it is the entry that drops to 0
        // once a sibling line is taken.
        setUpPlayer(player(), {{"level", 7}, {"gold", 5000}});
        SkillSave& punch = skill("FAST-PUNCH");
        punch.level = 1;
        punch.conditions = {1, 1, 1};
        for (const char* line : {"FAST-SHOOT", "ENERGY-WAVE", "SPIRIT-ORB"})
            skill(line).conditions[0] = 1;
    }
};

// The fixture's player starts with 1000 gold and 100 ruby, and the later sums build on that.
TEST_F(SkillTreeScreenTest, BuyingWithGoldRaisesTheSkillAndRedrawsTheScreen) {
    openTree();
    EXPECT_EQ(text(detail + "Level"), "Lv.1/10");
    EXPECT_EQ(text(detail + "UpGold/GoldCost"), "320");
    EXPECT_EQ(text(detail + "UpRuby/RubyCost"), "4");
    EXPECT_FALSE(shown("SkillTree/TreeView/Viewport/SkillStrip/Lines/NORMAL-ATK>TORNADO/Light"));

    // One press has to reach several places: 1000 - 320 leaves 680 gold in the save and in the top
    // bar, the level goes from 1 to 2, the next price of 510 appears and the upgrade mission
    // counts one.
    press(detail + "UpGold");
    EXPECT_EQ(skill("NORMAL-ATK").level, 2);
    EXPECT_EQ(player().gold(), 1000 - 320);
    EXPECT_EQ(text(detail + "Level"), "Lv.2/10");
    EXPECT_EQ(text(detail + "UpGold/GoldCost"), "510");
    EXPECT_EQ(text("TopBarCanvas/Gold"), "680");
    EXPECT_EQ(t.holder().missionData()->getMission("UP-SKILL")->done, 1);
    EXPECT_FALSE(popup().isShowing());

    // Learning the spin (level requirement 1) lights the line that leads to it.
    setUpPlayer(player(), {{"level", 1}});
    // The player level was changed behind the open screen, so the tree is closed and opened again
    // before the node is used.
    press("SkillTree/Back");
    openTree();
    select("TORNADO");
    press(detail + "UpRuby");
    EXPECT_EQ(skill("TORNADO").level, 1);
    EXPECT_EQ(player().ruby(), 100 - 3);
    EXPECT_TRUE(shown("SkillTree/TreeView/Viewport/SkillStrip/Lines/NORMAL-ATK>TORNADO/Light"));
}

// Both cases are exactly one unit short, 319 of 320 gold and 3 of 4 ruby. The popup names the full
// price, not the missing single unit.
TEST_F(SkillTreeScreenTest, AShortfallShowsWhatIsNeededAndChangesNothing) {
    const struct {
        const char* button;
        int gold, ruby;
        const char* value;
        const char* icon;
    } cases[] = {
        {"UpGold", 319, 100, "320", "icon/gold"},
        {"UpRuby", 1000, 3, "4", "icon/ruby"},
    };
    openTree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The currency that is not asked for is plentiful, so a refusal can come only from the
        // pressed button's own price. The screen stays open between cases, which means the press
        // must judge by the current amounts, not by those at opening.
        setUpPlayer(player(), {{"gold", c.gold}, {"ruby", c.ruby}});
        press(detail + c.button);
        EXPECT_EQ(skill("NORMAL-ATK").level, 1);
        EXPECT_EQ(player().gold(), c.gold);
        EXPECT_EQ(player().ruby(), c.ruby);
        ASSERT_TRUE(popup().isShowing());
        EXPECT_EQ(popup().parts().txtContent->text(), "You need");
        EXPECT_EQ(popup().parts().txtValue->text(), c.value);
        EXPECT_EQ(popup().parts().img->sprite(), c.icon);
        popup().parts().btnOk->click();
        // Gives the popup time to close after OK. Without this the second case could find the
        // first case's popup still up.
        t.advance(0.5f);
        EXPECT_FALSE(popup().isShowing());
    }
}

// The cases share one player and run in order, so state carries over: the level 1 set by the third
// case is still there in the fourth. The first two need the untouched player and must stay ahead
// of it. The stored player level is one below the level in the message: stored 1 satisfies "Reach
// to level 2".
TEST_F(SkillTreeScreenTest, LockedSkillsSayWhyAndHideTheBuyButtons) {
    const struct {
        const char* name;
        std::function<void(SkillTreeScreenTest&)> setUp;
        const char* node;
        const char* message; // empty: can be bought
        bool buttons;
        // Null skips the price check. At the top level the price text is "-1", which stays out of
        // sight because the button holding it is hidden.
        const char* goldCost;
    } cases[] = {
        {"closed", {}, "SUMMON", "You must unlock previous skill!", false, nullptr},
        {"level too low", {}, "TORNADO", "Reach to level 2 to learn!", false, nullptr},
        {"level reached",
         [](SkillTreeScreenTest& s) {
             setUpPlayer(s.player(), {{"level", 1}});
         },
         "TORNADO", "", true, "400"},
        {"top level", [](SkillTreeScreenTest& s) { s.skill("NORMAL-ATK").level = 10; }, "NORMAL-ATK", "",
         false, "-1"},
        {"another line chosen",
         [](SkillTreeScreenTest& s) {
             // Writes by hand the state that buying FAST-SHOOT would leave for ENERGY-WAVE: a
             // sibling at level 1 and conditions[2] at 0.
             s.atTheFork();
             s.skill("FAST-SHOOT").level = 1;
             s.skill("ENERGY-WAVE").conditions[2] = 0;
         },
         "ENERGY-WAVE", "You chosen another skill line!", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases written with {} hold an empty std::function, and calling one would throw, hence
        // the test before the call.
        if (c.setUp) c.setUp(*this);
        openTree();
        select(c.node);
        EXPECT_EQ(shown(detail + "LvlReq"), *c.message != '\0');
        if (*c.message != '\0') {
            EXPECT_EQ(text(detail + "LvlReq"), c.message);
        }
        EXPECT_EQ(shown(detail + "UpGold"), c.buttons);
        EXPECT_EQ(shown(detail + "UpRuby"), c.buttons);
        if (c.goldCost != nullptr) {
            EXPECT_EQ(text(detail + "UpGold/GoldCost"), c.goldCost);
        }
        // The tint follows the message, not the buy buttons. A skill at its top level has no
        // buttons yet keeps its plain white node.
        const Color tint =
            find<Image>("SkillTree/TreeView/Viewport/SkillStrip/Nodes/" + std::string(c.node)).color();
        EXPECT_EQ(tint == Color::white(), *c.message == '\0');
        press("SkillTree/Back");
    }
}

TEST_F(SkillTreeScreenTest, TakingAForkLineAsksFirstThenLocksTheOthers) {
    atTheFork();
    openTree();
    select("FAST-SHOOT");
    press(detail + "UpGold");
    // Asked, nothing bought yet; declining keeps everything as it was.
    EXPECT_TRUE(shown("SkillTree/WaringSkillLine"));
    press("SkillTree/WaringSkillLine/Box/No");
    EXPECT_FALSE(shown("SkillTree/WaringSkillLine"));
    EXPECT_EQ(skill("FAST-SHOOT").level, 0);
    EXPECT_EQ(player().gold(), 5000);

    // No new select() is needed, since declining leaves FAST-SHOOT in the detail panel. The price
    // of 1200 is taken on Yes, leaving 3800 of the 5000 gold.
    press(detail + "UpGold");
    press("SkillTree/WaringSkillLine/Box/Yes");
    EXPECT_EQ(skill("FAST-SHOOT").level, 1);
    EXPECT_EQ(player().gold(), 5000 - 1200);
    for (const char* other : {"ENERGY-WAVE", "SPIRIT-ORB"}) {
        SCOPED_TRACE(other);
        // The lock is stored in the sibling's save, so it is checked there as well as in the
        // dimmed node and the message.
        EXPECT_EQ(skill(other).conditions[2], 0);
        EXPECT_EQ(find<Image>("SkillTree/TreeView/Viewport/SkillStrip/Nodes/" + std::string(other)).color(),
                  (Color{0.3f, 0.3f, 0.3f, 1.0f}));
        select(other);
        EXPECT_EQ(text(detail + "LvlReq"), "You chosen another skill line!");
        EXPECT_FALSE(shown(detail + "UpGold"));
    }
    // A second level of the chosen line asks nothing.
    select("FAST-SHOOT");
    // Ample gold rules out a shortfall, so the missing question can be put down to the line being
    // chosen already.
    setUpPlayer(player(), {{"gold", 100000}});
    press(detail + "UpGold");
    EXPECT_FALSE(shown("SkillTree/WaringSkillLine"));
    EXPECT_EQ(skill("FAST-SHOOT").level, 2);
}

TEST_F(SkillTreeScreenTest, TheStripStaysInsideItsRange) {
    openTree();
    auto& strip = find<RectTransform>("SkillTree/TreeView/Viewport/SkillStrip");
    // Covers both ends and the middle: -1000 is pulled to -190, 1000 to 173, and 10 stays as it
    // is. The height of 40 must fall back to 0 in each case.
    for (float x : {-1000.0f, 1000.0f, 10.0f}) {
        strip.setAnchoredPosition({x, 40.0f});
        // The position is corrected during a fixed step, so reading it straight after the
        // assignment would give back the raw value.
        t.engine().stepFixed();
        EXPECT_FLOAT_EQ(strip.anchoredPosition().x, std::clamp(x, -190.0f, 173.0f)) << x;
        EXPECT_FLOAT_EQ(strip.anchoredPosition().y, 0.0f);
    }
}

} // namespace
