/*
 * Plays levels from the shared fixture to check ruby drops, ruby pickups and the tutorial level.
 * Random draws are forced just before the call that consumes them, which fixes whether a dying foe
 * leaves a ruby and how high a ruby lies. Pickups happen through the hero's own contact while time
 * is advanced. The tutorial tests go from the lent skills to the closing message and the restart,
 * and from the last page to the pointer and the first turn.
 */
#include <algorithm>
#include <vector>

#include "level/ControllerFixture.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/hero/Hero.h"
#include "play/level/Timer.h"
#include "play/pickups/RubyEat.h"
#include "play/run/LevelRun.h"
#include "play/tutorial/TutorialGamePlay.h"
#include "play/tutorial/TutorialHand.h"
#include "ui/popups/NotificationPopup.h"

namespace {
// Counts the rubies that can still be taken, so one already eaten drops out of the number.
int rubiesShown(const GameManager& gm) {
    return static_cast<int>(std::count_if(gm.parts()._rubies.begin(), gm.parts()._rubies.end(),
                                          [](RubyEat* r) { return r->canEat(); }));
}
} // namespace

TEST_F(ControllerFixture, RubyDropsBelowThirtyOnAFreeRuby) {
    // The pool has to cover the turns: 12 + 2 + 2 = 16. Twelve foes in the first turn leave enough
    // for the five deaths below.
    writeLevel(1, turns(12, 2, 2));
    GameManager& gm = play(1, 16);
    // The last check, with every ruby lying, counts on this pool size.
    ASSERT_EQ(gm.parts()._rubies.size(), 5u);
    gm.startGame();
    t->advance(3.5f);
    struct Case {
        double draw;
        // A running total, not the gain of one death: 29 brings it to 1, 30 leaves it there, 0
        // brings it to 2 and 99 adds nothing.
        int shownAfter;
    };
    // 29 drops, 30 does not; the first free ruby is used.
    for (const Case c : {Case{29, 1}, Case{30, 1}, Case{0, 2}, Case{99, 2}}) {
        SCOPED_TRACE(c.draw);
        ASSERT_FALSE(gm.enemiesPlaying().empty());
        // The draw is set directly before the death that uses it, so nothing else can consume it
        // first.
        Random::forceNext({c.draw});
        gm.enemiesPlaying().front()->die();
        EXPECT_EQ(rubiesShown(gm), c.shownAfter);
    }
    EXPECT_TRUE(gm.parts()._rubies[0]->canEat());
    EXPECT_TRUE(gm.parts()._rubies[1]->canEat());

    // Every ruby lying: the drop is lost.
    for (RubyEat* r : gm.parts()._rubies)
        r->onReady(r->transform().position().x);
    // 0 would drop a ruby if one were free; the count staying at 5 shows that none was added or
    // replaced.
    Random::forceNext({0});
    gm.enemiesPlaying().front()->die();
    EXPECT_EQ(rubiesShown(gm), 5);
}

TEST_F(ControllerFixture, TutorialLendsSkillsDropsNoRubyAndRestartsAsANormalLevel) {
    writeLevel(1, turns(3, 2, 2));
    // The third argument starts the level as the tutorial; 3 + 2 + 2 = 7 foes are pooled.
    GameManager& gm = play(1, 7, true);
    EXPECT_FALSE(gm.tutorialDone());
    EXPECT_TRUE(gm.parts().tutorialGroup->activeSelf());
    EXPECT_FALSE(gm.parts().hand->activeSelf());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(gm.skillBar().parts().btnTimeCountDowns[i]->usable()) << "button " << i;
    EXPECT_EQ(gm.parts().hero->numSkillActive(), 1);
    EXPECT_EQ(run().damageSkill2(), 2 * run().damageAtt());
    EXPECT_EQ(run().damageSkill3(), 3 * run().damageAtt());
    EXPECT_GE(gm.parts().hero->hp(), 999999) << "the tutorial hero cannot fall";

    gm.startGame();
    t->advance(0.5f);
    // Each death must take the foe off the list, or this loop would not end. The forced 0 would
    // drop rubies in a normal level, so finding none afterwards is the tutorial's doing.
    while (!gm.enemiesPlaying().empty()) {
        Random::forceNext({0});
        gm.enemiesPlaying().front()->die();
    }
    EXPECT_EQ(rubiesShown(gm), 0);
    // The flag is already stored before the message appears, and it makes the level opened next a
    // normal one.
    EXPECT_EQ(PlayerPrefs::getInt("theFirstGamePlay"), 1);
    EXPECT_EQ(gm.numGame(), 1) << "turn 2 never opens in the tutorial";
    EXPECT_FALSE(gm.parts().boxGameStart->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);

    // 4.2 s at half speed are 2.1 s of game time, just past the 2 s.
    t->advance(4.2f); // 2 s of game time at half speed
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    NotificationPopup* popup = NotificationPopup::current();
    ASSERT_TRUE(popup && popup->isShowing());
    EXPECT_EQ(popup->parts().txtContent->text(), GameManager::tutorialEndText);
    ASSERT_TRUE(popup->parts().btnOk->click());
    t->advance(2.5f);

    // The controller is fetched again because the confirmed message restarts the level, and gm
    // belongs to the run before it.
    GameManager* next = GameManager::current();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->tutorialDone());
    EXPECT_FALSE(next->parts().tutorialGroup->activeSelf());
    EXPECT_TRUE(next->parts().hand->activeSelf());
    EXPECT_TRUE(Timer::current()->isRunning());
}

// A ruby left high is out of reach standing and taken by jumping under it, through its own trigger.
TEST_F(ControllerFixture, AJumpUnderAHighRubyTakesIt) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    Hero& hero = *gm.parts().hero;
    // Kept to show after the jump that the hero lands where it started.
    const float floorY = hero.transform().position().y;
    RubyEat& ruby = *gm.parts()._rubies[0];
    Random::forceNext({0}); // the high place
    // Half a unit beside the hero is near enough to be reached by a jump straight up, so height
    // alone decides.
    ruby.onReady(hero.transform().position().x + 0.5f);
    ASSERT_FLOAT_EQ(ruby.transform().position().y, 2.8f);
    t->advance(0.5f);
    EXPECT_TRUE(ruby.canEat()) << "out of reach from the floor";
    EXPECT_EQ(run().earnedRuby(), 0);

    // Press and release follow each other at once, making this a tap of the jump button.
    gm.controls().jump();
    gm.controls().jumpUp();
    // The full jump plus a margin of 0.1 s, so the hero is back on the floor when the checks run.
    t->advance(Hero::jumpTime + 0.1f);
    EXPECT_FALSE(ruby.canEat());
    EXPECT_EQ(run().earnedRuby(), 1);
    EXPECT_FALSE(hero.inAir());
    EXPECT_NEAR(hero.transform().position().y, floorY, 0.01f);
}

// The tutorial's pointer: up once the player is ready, toward the trigger that starts the fight, and
// gone when the fight has begun.
TEST_F(ControllerFixture, TheTutorialPointerShowsTheWayUntilTheFightBegins) {
    writeLevel(1, turns(3, 2, 2));
    GameManager& gm = play(1, 7, true);
    auto* overlay = gm.parts().tutorialGroup->getComponent<TutorialGamePlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->parts().handGamePlay, nullptr);
    GameObject& hand = *overlay->parts().handGamePlay;
    EXPECT_FALSE(hand.activeInHierarchy());

    // The loop runs lastPage + 1 times: the overlay starts on page 0, so the final call goes past
    // the last page and brings up the question.
    for (int page = 0; page <= TutorialGamePlay::lastPage; ++page)
        overlay->touchToContinue();
    EXPECT_FALSE(hand.activeInHierarchy()) << "not before the answer";
    ASSERT_TRUE(NotificationPopup::current()->parts().btnOk->click());
    t->advance(0.1f);
    ASSERT_TRUE(hand.activeInHierarchy());
    EXPECT_TRUE(hand.getComponent<TutorialHand>()->pointsRight());
    // The trigger lies to the right of the hero, so pointing right is pointing the way.
    EXPECT_LT(gm.parts().hero->transform().position().x, gm.parts().boxGameStart->transform().position().x);
    // On the screen, clear of the controls it must not hide.
    const Rect r = RectTransform::rectOf(hand);
    // The pointer must fit wholly within a 1280 by 720 screen.
    EXPECT_GE(r.xMin(), 0.0f);
    EXPECT_LE(r.xMax(), 1280.0f);
    EXPECT_GE(r.yMin(), 0.0f);
    EXPECT_LE(r.yMax(), 720.0f);
    std::vector<const GameObject*> controls = {gm.parts().btnControl};
    for (ButtonTimeCountDown* b : gm.skillBar().parts().btnTimeCountDowns)
        controls.push_back(&b->gameObject());
    // The attack and jump buttons are found by name beside the movement control, under the same
    // parent; renaming them breaks this lookup.
    for (const char* name : {"btnAttack", "btnJump"})
        controls.push_back(&gm.parts().btnControl->transform().parent()->find(name)->gameObject());
    for (const GameObject* c : controls) {
        const Rect overlap = Rect::intersect(r, RectTransform::rectOf(*c));
        // The area is zero as soon as either side is, so touching edges pass and only a real
        // overlap fails.
        EXPECT_EQ(overlap.width * overlap.height, 0.0f) << c->name();
    }

    gm.controls().moveRight();
    // Walks for at most 300 frames, 5 s, and stops once the first turn opens. The assertion after
    // it tells arrival from running out of frames.
    for (int frame = 0; frame < 300 && gm.numGame() == 0; ++frame)
        t->advance(1.0f / 60.0f);
    ASSERT_EQ(gm.numGame(), 1);
    // One more frame lets the pointer react to the turn that has just begun.
    t->advance(1.0f / 60.0f);
    EXPECT_FALSE(hand.activeInHierarchy());
}

// A ruby used again where the hero stands is a new pickup, not the old overlap.
TEST_F(ControllerFixture, ARubyDroppedAgainWhereTheHeroStandsIsTaken) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    Hero& hero = *gm.parts().hero;
    RubyEat& ruby = *gm.parts()._rubies[0];
    // The hero does not move between the two rounds, so the second pickup has to come from the
    // ruby being placed again, not from the hero walking into it.
    for (int expected : {1, 2}) {
        // Where a draw of 0 puts the ruby high, 1 puts it within reach of a standing hero.
        Random::forceNext({1}); // on the floor
        ruby.onReady(hero.transform().position().x);
        t->advance(0.2f);
        EXPECT_FALSE(ruby.canEat());
        EXPECT_EQ(run().earnedRuby(), expected);
    }
}
