/*
 * Checks the path from a key, pad or touch to what the hero, the on-screen controls and the skill
 * buttons do. The first test drives the Input queue alone; the others play a level on
 * ControllerFixture. Their usual rhythm is to set an input, advance a sixtieth of a second so the
 * game runs a frame, and then read the resulting state. Input and KeyBindings are reached through
 * static calls rather than owned by the fixture, so several tests reset or restore them.
 */
#include <functional>
#include <vector>

#include "level/ControllerFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/hero/Hero.h"
#include "play/hero/PetAnimation.h"
#include "play/level/MoveController.h"
#include "play/run/LevelRun.h"
#include "play/tutorial/TutorialGamePlay.h"

// Key changes a frame at a time: what arrives within one frame waits, in order, for the next ones.
TEST(InputQueue, EachKeyChangesOnceAFrame) {
    // One frame of a case: its events are fed in first, then the three flags are compared before
    // the frame ends.
    struct Frame {
        std::vector<bool> events; // true press, false release, in arrival order
        bool down, held, up;
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
    };
    // In "tap, tap again" four changes arrive in frame 0, but only the first press counts there.
    // The release follows in frame 1, the second press in frame 2, its release in frame 3, and
    // frame 4 is idle. In a frame that reports up, the key no longer counts as held.
    const std::vector<Case> cases = {
        {"press and release in one frame",
         {{{true, false}, true, true, false}, {{}, false, false, true}, {{}, false, false, false}}},
        {"tap, tap again",
         {{{true, false, true, false}, true, true, false},
          {{}, false, false, true},
          {{}, true, true, false},
          {{}, false, false, true},
          {{}, false, false, false}}},
        {"release before the queued press",
         {{{true, false, true}, true, true, false},
          {{false}, false, false, true},
          {{}, true, true, false},
          {{}, false, false, true}}},
        {"held over frames",
         {{{true}, true, true, false}, {{}, false, true, false}, {{false}, false, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, a key held or waiting from the previous case would shift the expected
        // frames of the next.
        Input::reset();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            for (bool press : c.frames[i].events)
                press ? Input::press(KeyCode::V) : Input::release(KeyCode::V);
            EXPECT_EQ(Input::getKeyDown(KeyCode::V), c.frames[i].down);
            EXPECT_EQ(Input::getKey(KeyCode::V), c.frames[i].held);
            EXPECT_EQ(Input::getKeyUp(KeyCode::V), c.frames[i].up);
            // Ending the frame clears the down and up marks and lets the next waiting change take
            // effect, so this must come after the three reads.
            Input::endFrame();
        }
        // Each case has enough frames to use up its events, so a leftover here means that a change
        // was never delivered.
        EXPECT_EQ(Input::queued(), 0u);
    }
    // Other keys are not held up by one that waits.
    Input::reset();
    // The release of V has to wait for the next frame, yet the arrow pressed after it is down at
    // once. Order is kept for each key, not across the whole keyboard.
    Input::press(KeyCode::V);
    Input::release(KeyCode::V);
    Input::press(KeyCode::UpArrow);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::UpArrow));
    // V still has a release waiting and the arrow is still down, so both are cleared rather than
    // left for whatever runs next.
    Input::reset();
}

// Quick taps within one frame act once each and leave nothing held: the hero stops walking, punching and
// jumping on his own.
TEST_F(ControllerFixture, TapsWithinOneFrameActOnceAndLeaveNothingHeld) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    Hero& hero = *gm.parts().hero;
    struct Tap {
        KeyCode key;
        // Reads the hero state that the key should cause, so the loop below can treat attack,
        // walking and jump alike.
        std::function<bool()> acting;
    };
    const std::vector<Tap> taps = {
        {KeyCode::V, [&] { return hero.attackHeld(); }},
        {KeyCode::LeftArrow, [&] { return hero.arrow() == -1; }},
        {KeyCode::RightArrow, [&] { return hero.arrow() == 1; }},
        {KeyCode::UpArrow, [&] { return hero.jumpHeld(); }},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(static_cast<int>(tap.key));
        // Both changes are made before a frame runs. If they were applied together, the release
        // would cancel the press and the hero would never see the tap.
        Input::press(tap.key);
        Input::release(tap.key);
        t->advance(1.0f / 60.0f);
        EXPECT_TRUE(tap.acting()) << "the tap is not lost";
        t->advance(1.0f / 60.0f);
        EXPECT_FALSE(tap.acting()) << "nothing stays held after the release";
        // Half a second more would reveal an action that starts again by itself after the first
        // quiet frame.
        t->advance(0.5f);
        EXPECT_FALSE(tap.acting());
        EXPECT_FALSE(Input::getKey(tap.key));
    }
    EXPECT_FALSE(hero.isMove());
}

// The on-screen controls show after a touch and hide again on a key or pad button; the skill buttons then
// carry the key or pad button that presses them.
TEST_F(ControllerFixture, TouchControlsShowOnlyAfterATouch) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    // The attack and jump buttons are siblings of btnControl, not its children, so they are looked
    // up from the parent.
    const Transform& hud = *gm.parts().btnControl->transform().parent();
    const std::vector<const GameObject*> controls = {
        gm.parts().btnControl, &hud.find("btnAttack")->gameObject(), &hud.find("btnJump")->gameObject()};
    const Text& hint = *gm.skillBar()
                            .parts()
                            .btnTimeCountDowns[0]
                            ->transform()
                            .find("keyHint")
                            ->gameObject()
                            .getComponent<Text>();
    struct Step {
        InputDevice device;
        bool controlsShown;
        const char* hint; // nullptr: no hint shown
    };
    // The order matters, because each step is a switch away from the previous device. Touch is
    // entered from the keyboard and from the pad, and the hint has to change from "1" to "LB"
    // without a touch in between.
    const std::vector<Step> steps = {
        {InputDevice::Keyboard, false, "1"}, {InputDevice::Touch, true, nullptr},
        {InputDevice::Keyboard, false, "1"}, {InputDevice::Pad, false, "LB"},
        {InputDevice::Touch, true, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.device));
        Input::setLastDevice(s.device);
        t->advance(1.0f / 60.0f);
        for (const GameObject* c : controls)
            EXPECT_EQ(c->activeSelf(), s.controlsShown) << c->name();
        EXPECT_EQ(hint.gameObject().activeSelf(), s.hint != nullptr);
        if (s.hint) {
            EXPECT_EQ(hint.text(), s.hint);
        }
    }

    // Spin is not learned: its hint is greyed, and its key flashes it red rather than doing nothing unseen.
    Input::setLastDevice(InputDevice::Keyboard);
    // The last step left Touch active with the hint hidden, so one frame is needed to bring the
    // hint back before its colour is read.
    t->advance(1.0f / 60.0f);
    EXPECT_EQ(hint.color(), Color::grey());
    // Alpha1 is the key behind the "1" shown on the first skill button. Since that skill isn't
    // usable, the press shows only as a change of the hint's colour.
    Input::press(KeyCode::Alpha1);
    t->advance(1.0f / 60.0f);
    Input::release(KeyCode::Alpha1);
    EXPECT_EQ(hint.color(), Color::red());
    // The red is temporary: within one second the hint has to be grey again.
    t->advance(1.0f);
    EXPECT_EQ(hint.color(), Color::grey());
    Input::setLastDevice(InputDevice::Touch);
}

// Keys rebound in the settings show on the skill buttons and in the tutorial's keyboard pages at once.
TEST_F(ControllerFixture, SkillHintsAndTutorialTextsFollowTheBoundKeys) {
    // The bindings are shared by the whole program. The destructor restores them even when a
    // failing ASSERT_TRUE leaves the test early.
    struct Defaults {
        ~Defaults() { KeyBindings::shared().restoreDefaults(); }
    } restore;
    KeyBindings& keys = KeyBindings::shared();
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    const Text& hint = *gm.skillBar()
                            .parts()
                            .btnTimeCountDowns[0]
                            ->transform()
                            .find("keyHint")
                            ->gameObject()
                            .getComponent<Text>();
    Input::setLastDevice(InputDevice::Keyboard);
    struct Step {
        const char* key; // bound to the first skill
        const char* hint;
        const char* skillsPage;
    };
    // Each step builds on the bindings left by the one before. Q and Left Shift are free and
    // simply replace the old key. In the last step 2 belongs to the second skill, so the two swap:
    // the first gets 2, the second gets Left Shift, and the page lists 2, Left Shift and 3. The
    // button carries a short form, "LShf", while the tutorial spells the key out.
    const std::vector<Step> steps = {
        {"1", "1", "Keys 1, 2 and 3 use the skills with powerful attacks."},
        {"Q", "Q", "Keys Q, 2 and 3 use the skills with powerful attacks."},
        {"Left Shift", "LShf", "Keys Left Shift, 2 and 3 use the skills with powerful attacks."},
        {"2", "2",
         "Keys 2, Left Shift and 3 use the skills with powerful attacks."}, // swapped with the second
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        ASSERT_TRUE(keys.bind("skill1", s.key));
        t->advance(1.0f / 60.0f);
        EXPECT_EQ(hint.text(), s.hint);
        EXPECT_EQ(TutorialGamePlay::pageText(4, InputDevice::Keyboard), s.skillsPage);
    }
    // Undoes the swap left by the last step, so the pages below start from the default keys.
    keys.restoreDefaults();
    EXPECT_EQ(TutorialGamePlay::pageText(1, InputDevice::Keyboard),
              "Use the Left and Right arrow keys to move.");
    keys.bind("moveLeft", "A");
    keys.bind("moveRight", "D");
    // Up is the default jump key, so binding it to attack swaps the two, and jump receives V. That
    // is why page 3 names V although jump was never bound here. No frame is advanced after these
    // calls: pageText reads the current bindings each time.
    keys.bind("attack", "Up");
    EXPECT_EQ(TutorialGamePlay::pageText(1, InputDevice::Keyboard), "Use A and D to move.");
    EXPECT_EQ(TutorialGamePlay::pageText(2, InputDevice::Keyboard), "Press the Up arrow to hit the enemy.");
    EXPECT_EQ(TutorialGamePlay::pageText(3, InputDevice::Keyboard),
              "Press V to jump and attack the enemy on air.");
    // The pad's page still names its own button, because only keyboard keys were bound.
    EXPECT_EQ(TutorialGamePlay::pageText(2, InputDevice::Pad), "Press X to hit the enemy.");
    Input::setLastDevice(InputDevice::Touch);
}

// Follows the keyboard through one level: while it loads, in play, and under the pause popup. The
// scene is loaded by hand instead of through play(), so that the test can look in while the game
// is still paused.
TEST_F(ControllerFixture, KeyboardDrivesTheHero) {
    writeLevel(1, turns(2, 2, 2));
    PlayerPrefs::setInt("theFirstGamePlay", 1);
    poolEnemies(6);
    DataHolder::setSelectedMap(9);
    DataHolder::setSelectedLevel(1);
    SceneManager::loadScene("GamePlay");
    t->advance(0.2f);
    GameManager& gm = *GameManager::current();
    ASSERT_TRUE(run().gamePaused());
    // Still loading: the direction is only remembered.
    Input::press(KeyCode::RightArrow);
    t->advance(1.0f / 60.0f);
    // The direction lives in two places: the controls take it at once, while the hero gets it only
    // when the game is running.
    EXPECT_EQ(gm.controls().joytickArrow(), 1);
    EXPECT_EQ(gm.parts().hero->arrow(), 0);
    // Released before loading ends, so the walk to the left below starts from no direction.
    Input::release(KeyCode::RightArrow);
    t->advance(2.0f);
    ASSERT_FALSE(run().gamePaused());

    Input::press(KeyCode::LeftArrow);
    t->advance(1.0f / 60.0f);
    EXPECT_EQ(gm.parts().hero->arrow(), -1);
    EXPECT_EQ(gm.controls().joytickArrow(), -1);
    Input::release(KeyCode::LeftArrow);
    t->advance(1.0f / 60.0f);
    EXPECT_EQ(gm.controls().joytickArrow(), 0);
    EXPECT_EQ(gm.parts().hero->arrow(), 0);

    Input::press(KeyCode::V);
    t->advance(1.0f / 60.0f);
    EXPECT_TRUE(gm.parts().hero->attackHeld());
    Input::release(KeyCode::V);
    t->advance(1.0f / 60.0f);
    EXPECT_FALSE(gm.parts().hero->attackHeld());

    Input::press(KeyCode::UpArrow);
    t->advance(1.0f / 60.0f);
    EXPECT_TRUE(gm.parts().hero->jumpHeld());
    Input::release(KeyCode::UpArrow);
    t->advance(1.0f / 60.0f);
    EXPECT_FALSE(gm.parts().hero->jumpHeld()) << "letting go of the key ends the held jump";

    Input::press(KeyCode::Escape);
    t->advance(0.5f);
    EXPECT_TRUE(gm.parts().popupGamePause->activeSelf());
    // Game time stands still from here on, but advance still runs frames in which keys are read.
    // Otherwise the second Escape could not close the popup.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Under the popup the keys do nothing.
    Input::press(KeyCode::V);
    t->advance(1.0f / 60.0f);
    EXPECT_FALSE(gm.parts().hero->attackHeld());
    Input::release(KeyCode::V);
    // Escape has been down since the popup opened. It must be released, and a frame must pass,
    // before pressing it again counts as a new key press.
    Input::release(KeyCode::Escape);
    t->advance(1.0f / 60.0f);
    Input::press(KeyCode::Escape);
    t->advance(0.5f);
    EXPECT_FALSE(gm.parts().popupGamePause->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The on-screen controls: a move area walks the hero while held and its knob stays near its rest; the
// attack button keeps the combo going while held.
TEST_F(ControllerFixture, TouchControlsWalkAndHold) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    // Looks the child up first and dereferences it only when found, so a missing area fails the
    // assertion below instead of crashing the test.
    GameObject* right = gm.parts().btnControl->transform().find("moveRight")
                            ? &gm.parts().btnControl->transform().find("moveRight")->gameObject()
                            : nullptr;
    ASSERT_NE(right, nullptr);
    auto* area = right->getComponent<RectTransform>();
    const Rect r = area->rect();
    Input::setPointer(r.center().x, r.center().y, true);
    t->advance(1.0f / 60.0f);
    EXPECT_EQ(gm.parts().hero->arrow(), 1);
    EXPECT_FALSE(MoveController::isBtnLeftClick());
    // Far past the area's edge, the knob stops at half the area's width from its rest.
    Input::setPointer(r.xMax() - 1.0f, r.center().y, true);
    t->advance(1.0f / 60.0f);
    auto* knob =
        gm.parts().btnControl->transform().find("circle")->gameObject().getComponent<RectTransform>();
    // The allowed distance is a share of the area's width, so it scales with the layout; the 0.01
    // leaves room for float rounding. The next check makes sure that the knob moved at all.
    EXPECT_LE(knob->anchoredPosition().x, MoveController::btnCircleDistance * r.width + 0.01f);
    EXPECT_GT(knob->anchoredPosition().x, 0.0f);
    // The finger lifts at the same point, so it is the release and not a movement that stops the
    // hero and returns the knob to 0.
    Input::setPointer(r.xMax() - 1.0f, r.center().y, false);
    t->advance(1.0f / 60.0f);
    EXPECT_EQ(gm.parts().hero->arrow(), 0);
    EXPECT_EQ(knob->anchoredPosition().x, 0.0f);

    GameObject& attack = gm.parts().btnControl->transform().parent()->find("btnAttack")->gameObject();
    const Rect a = attack.getComponent<RectTransform>()->rect();
    Input::setPointer(a.center().x, a.center().y, true);
    t->advance(1.0f / 60.0f);
    EXPECT_TRUE(gm.parts().hero->attackHeld());
    Input::setPointer(a.center().x, a.center().y, false);
    t->advance(1.0f / 60.0f);
    EXPECT_FALSE(gm.parts().hero->attackHeld());
}

// The move pad follows a held finger from area to area, whether it went down on the pad or on nothing;
// a finger that went down on the attack button stays the attack button's.
TEST_F(ControllerFixture, AHeldFingerSlidingAcrossThePadTurnsTheHeroAndAnyReleaseStops) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    auto rectOf = [&gm](const char* name) {
        return gm.parts()
            .btnControl->transform()
            .find(name)
            ->gameObject()
            .getComponent<RectTransform>()
            ->rect();
    };
    const Vec2 left = rectOf("moveLeft").center();
    const Vec2 right = rectOf("moveRight").center();
    const Transform& hud = *gm.parts().btnControl->transform().parent();
    const Vec2 attack = hud.find("btnAttack")->gameObject().getComponent<RectTransform>()->rect().center();
    // This point has to lie off both move areas and off the attack button. A layout that puts one
    // of them here would break the steps that use it.
    const Vec2 nothing{640, 300};
    struct Step {
        const char* what;
        Vec2 at;
        bool held;
        int arrow;
        bool combo = false;
    };
    // The steps form the path of one pointer, so each depends on the ones before it. Leaving the
    // pad while held keeps the last direction: after the left pad, the empty point still gives -1.
    // The same point gives 0 when the finger first goes down there, as no direction was chosen
    // yet. A press that starts on the attack button keeps the combo and never steers, even over
    // the pads, until the finger lifts.
    const std::vector<Step> steps = {
        {"pressed on the left pad", left, true, -1},
        {"slid onto the right pad", right, true, 1},
        {"and back", left, true, -1},
        {"off the pad, still held", nothing, true, -1},
        {"onto the right pad again", right, true, 1},
        {"released far from the pad", nothing, false, 0},
        {"pressed on nothing", nothing, true, 0},
        {"dragged onto the left pad", left, true, -1},
        {"released on the pad", left, false, 0},
        {"pressed on the attack button", attack, true, 0, true},
        {"slid over the pad", right, true, 0, true},
        {"across it", left, true, 0, true},
        {"released there", left, false, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Input::setPointer(s.at.x, s.at.y, s.held);
        t->advance(1.0f / 60.0f);
        EXPECT_EQ(gm.parts().hero->arrow(), s.arrow);
        EXPECT_EQ(gm.parts().hero->attackHeld(), s.combo);
        EXPECT_EQ(gm.parts().hero->isMove(), s.arrow != 0);
    }
}

// Two conditions are told apart here: usable says whether a skill may be used at all, ready
// whether its cool-down is over.
TEST_F(ControllerFixture, SkillButtonsNeedReadinessAndShakeTheCamera) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    auto& buttons = gm.skillBar().parts().btnTimeCountDowns;
    // Nothing learned: spin, punch and beam are unusable, the power-up needs no mark.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(buttons[i]->usable()) << i;
    // The press is refused because the skill is unusable. The button staying ready shows that no
    // cool-down was started for it.
    gm.skillBar().skillSingle();
    EXPECT_TRUE(buttons[0]->ready());
    // Takes the mark away on purpose: the power-up must work and start its cool-down all the same.
    buttons[4]->setUsable(false);
    gm.skillBar().powerUp();
    EXPECT_TRUE(gm.parts().hero->poweredUp());
    EXPECT_FALSE(buttons[4]->ready());
    t->advance(3.0f);

    // The beam by its variant: the orb shakes "cameraVibrate4" 1.2 s after the press.
    buttons[2]->setUsable(true);
    gm.parts().hero->setNumSkillActive(3);
    gm.skillBar().skillBeam();
    ASSERT_FALSE(buttons[2]->ready());
    // The two waits bracket the moment of the shake: at 1.1 s it must not have begun, and at 1.3 s
    // it must be running.
    t->advance(1.1f);
    EXPECT_NE(gm.parts()._animatorCamera->currentState(), "cameraVibrate4");
    t->advance(0.2f);
    EXPECT_EQ(gm.parts()._animatorCamera->currentState(), "cameraVibrate4");
    // Pressed again during its cool-down: nothing.
    const float counted = buttons[2]->timeCount();
    gm.skillBar().skillBeam();
    // No time passes between the two reads, so a lower count could come only from the second
    // press.
    EXPECT_GE(buttons[2]->timeCount(), counted);

    // The pet comes whatever the hero is doing.
    buttons[3]->setUsable(true);
    // Called straight after the beam, with no pause for the hero to finish. The button must start
    // its cool-down and the pet must be busy at once.
    gm.skillBar().callPetSupport();
    EXPECT_FALSE(buttons[3]->ready());
    EXPECT_TRUE(gm.skillBar().parts()._petAnim->busy());
}
