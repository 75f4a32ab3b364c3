/*
 * Plays levels through the controller fixture and checks two edges of GameManager: content it
 * cannot use, and the run it hands to whatever plays in the level. The first test writes or
 * withholds level text, starts the level, reads the notification and presses its button to get
 * back to the main menu. The second plays two levels in a row and compares the run's values and
 * address.
 */
#include "level/ControllerFixture.h"
#include "model/enemies/EnemiesDefine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/hero/Hero.h"
#include "play/pickups/RubyEat.h"
#include "ui/popups/NotificationPopup.h"

// A level that cannot be played says so and offers the way home, without a crash or a half-made level.
TEST_F(ControllerFixture, UnplayableLevelShowsMessageAndReturnsHome) {
    struct Case {
        const char* name;
        int level;
        std::string content; // empty: no resource at all
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"missing", 50, "", {"Level data missing: 9-50"}},
        {"malformed",
         51,
         "{\"code\":\"9-51\",\"turn1\":[\"BANDIT\",\"2\"],\"turn2\":[\"BANDIT\",\"2\",\"1\"],\"turn3\":[],"
         "\"boss\":[],"
         "\"scroll\":[1]}",
         {"Level data missing: 9-51", "turn1"}},
        {"not json", 52, "{\"code\": ", {"Level data missing: 9-52"}},
        {"unknown kind",
         53,
         "{\"code\":\"9-53\",\"turn1\":[\"NOPE\",\"2\",\"1\"],\"turn2\":[\"BANDIT\",\"2\",\"1\"],\"turn3\":[]"
         ","
         "\"boss\":[],\"scroll\":[1]}",
         {"Level data missing: 9-53", "turn1[0]", "NOPE"}},
        {"kind with a row but nothing to build it from",
         54,
         "{\"code\":\"9-54\",\"turn1\":[\"BANDIT\",\"2\",\"1\"],\"turn2\":[\"GHOST\",\"2\",\"1\"],"
         "\"turn3\":[],\"boss\":[],\"scroll\":[1]}",
         {"Level data missing: 9-54", "GHOST"}},
    };
    // The row makes the lookup of GHOST succeed, so the last case fails at building the enemy.
    // Without it that case would only repeat the unknown kind.
    EnemyDefine ghost;
    ghost._name = "GHOST";
    t->holder().enemiesDefine()->list.push_back(ghost);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing case writes nothing, so the level has no resource to read.
        if (!c.content.empty()) writeRaw("9-" + std::to_string(c.level), c.content);
        GameManager& gm = play(c.level, 2);
        EXPECT_TRUE(gm.levelBroken());
        EXPECT_TRUE(gm.enemiesTurn1().empty());
        EXPECT_TRUE(gm.enemiesTurn2().empty());
        // A second of play gives a level that wrongly starts the time to show it.
        t->advance(1.0f);
        EXPECT_TRUE(run().gamePaused()) << "a broken level must not start";
        NotificationPopup* popup = NotificationPopup::current();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isShowing());
        const std::string shown = popup->parts().txtContent->text();
        for (const std::string& part : c.shown)
            EXPECT_NE(shown.find(part), std::string::npos) << shown;
        ASSERT_TRUE(popup->parts().btnOk->click());
        t->advance(1.0f);
        EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
    }
}

// The run belongs to the level's controller: a level started after another keeps nothing of it, and what
// plays in the level pays into that level's run.
TEST_F(ControllerFixture, EachLevelStartsWithARunOfItsOwnSharedByWhatPlaysInIt) {
    writeLevel(1, turns(2, 2, 2));
    writeLevel(2, turns(2, 2, 2));
    // This reference is used only before the next play call, because the run goes with its
    // controller.
    LevelRun& first = play(1, 6).run();
    first.addCoin(40);
    first.addExp(12);
    first.addRuby(3);
    first.addMaterial(5, 2);
    // Every value set on the first run differs from what a new run should hold, so a leftover
    // would show in the checks below.
    first.setEndGame(true);

    GameManager& gm = play(2, 6);
    const LevelRun& run = gm.run();
    EXPECT_EQ(run.earnedCoin(), 0);
    EXPECT_EQ(run.earnedExp(), 0);
    EXPECT_EQ(run.earnedRuby(), 0);
    EXPECT_EQ(run.materials(), LevelRun::Materials{});
    EXPECT_FALSE(run.endGame());
    EXPECT_FALSE(run.gamePaused());
    EXPECT_EQ(run.levelName(), "9-2");

    ASSERT_NE(gm.parts().hero, nullptr);
    // Addresses are compared because a separate run with the same zeros would pass a comparison by
    // value, yet its earnings would never reach the level.
    EXPECT_EQ(&gm.parts().hero->run(), &run);
    ASSERT_FALSE(gm.enemiesTurn1().empty());
    for (Enemy* e : gm.enemiesTurn1())
        EXPECT_EQ(&e->run(), &run);
    ASSERT_FALSE(gm.parts()._rubies.empty());
    EXPECT_EQ(&gm.parts()._rubies.front()->run(), &run);
}
