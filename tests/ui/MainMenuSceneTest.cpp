/*
 * Checks the main menu as the fixture starts it: its buttons lie inside the canvas's reference
 * rectangle, and the menu buttons in the table open their screens, which Back closes again. The
 * tests use MenuTest directly, so each gets its own freshly started game.
 */
#include "ui/MenuFixture.h"

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

TEST_F(MenuTest, OpensOnTheMainMenuWithEveryButtonInsideTheCanvas) {
    EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
    const Rect canvas = Canvas::referenceRect();
    for (GameObject* obj : SceneManager::activeScene().objects()) {
        const RectTransform* rect = obj->getComponent<RectTransform>();
        if (rect == nullptr || obj->getComponent<Button>() == nullptr) continue;
        const Rect r = rect->rect();
        // What scrolls (the skill strip, the lists) may lie outside its view.
        bool scrolls = false;
        // The walk starts at the parent and climbs to the root, so a button at any depth below an
        // object named "Viewport" is left out.
        for (Transform* p = obj->transform().parent(); p != nullptr; p = p->parent())
            scrolls = scrolls || p->gameObject().name() == "Viewport";
        if (scrolls) continue;
        EXPECT_GE(r.x, canvas.x) << obj->name();
        EXPECT_GE(r.y, canvas.y) << obj->name();
        EXPECT_LE(r.xMax(), canvas.xMax()) << obj->name();
        EXPECT_LE(r.yMax(), canvas.yMax()) << obj->name();
    }
}

TEST_F(MenuTest, EachMenuButtonOpensItsScreenAndBackClosesIt) {
    const struct {
        const char* button;
        const char* screen;
    } cases[] = {
        {"SkillsButton", "SkillTree"},  {"UpgradeButton", "UpgradeItem"},
        {"MissionsButton", "Missions"}, {"AchievementsButton", "Achievements"},
        {"EventsButton", "EventPop"},   {"SettingsButton", "Setting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Asked before the press, so a screen that was already open cannot pass for one the button
        // opened.
        EXPECT_FALSE(shown(c.screen));
        open(c.button);
        EXPECT_TRUE(shown(c.screen));
        // Back is given the single frame that press runs; the screen must be gone by then, with no
        // closing time allowed.
        press(std::string(c.screen) + "/Back");
        EXPECT_FALSE(shown(c.screen));
    }
    // Screens still to come: their buttons exist and only click.
    for (const char* button : {"PlayButton", "InventoryButton", "ShopButton", "TreasureButton"})
        EXPECT_TRUE(press(button)) << button;
}

} // namespace
