/*
 * Drives the tutorial overlay by itself, without a level around it. Plain canvases take the place
 * of the controls, and the overlay lifts the ones a page talks about by raising their sorting
 * order. Taps advance a page counter, which decides the animator state, the text and the lifted
 * controls. After the last page a popup asks for confirmation, and its Ok button hides the
 * overlay, shows the pointer and starts the timer. The texts also follow the input device last
 * used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "play/level/Timer.h"
#include "play/tutorial/TutorialGamePlay.h"
#include "support/TestEngine.h"
#include "ui/popups/NotificationPopup.h"

namespace {

// Builds the popup, the overlay, eight control canvases, the pointer and the timer afresh for each
// test, with the overlay already on its first page.
class TutorialGamePlayTest : public ::testing::Test {
  protected:
    TestEngine t;
    TutorialGamePlay* tut = nullptr;
    GameObject* overlay = nullptr;
    GameObject* hand = nullptr;
    std::vector<Canvas*> layers; // joystick, att, jump, skill 1-3, dragon, power-up

    void SetUp() override {
        Canvas& canvas = UIBuilder::canvas("LevelUI");
        NotificationPopup::build(canvas.transform());
        overlay = &TutorialGamePlay::build(canvas.transform());
        tut = overlay->getComponent<TutorialGamePlay>();
        for (const char* name :
             {"Joystick", "Att", "Jump", "Skill1", "Skill2", "Skill3", "Dragon", "PowerUp"})
            layers.push_back(&UIBuilder::canvas(name, 0, &canvas.gameObject()));
        // This is a copy, so the fields filled in below reach the overlay only through the call to
        // wire.
        TutorialGamePlay::Parts parts = tut->parts();
        // The order has to match the names above. With two fields swapped, a page would seem to
        // lift the wrong control.
        Canvas** fields[] = {&parts.joystick,  &parts.btnAtt,    &parts.btnJump,   &parts.btnSkill1,
                             &parts.btnSkill2, &parts.btnSkill3, &parts.btnDragon, &parts.btnPowerUp};
        for (std::size_t i = 0; i < layers.size(); ++i)
            *fields[i] = layers[i];
        hand = &SceneManager::createObject("HandGamePlay");
        parts.handGamePlay = hand;
        tut->wire(parts);
        // The Ok button of the last question starts this timer, so it must exist even though most
        // pages do not touch it.
        SceneManager::createObject("Timer").addComponent<Timer>();
        // The level controller shows the overlay in the tutorial level.
        overlay->setActive(true);
        // Runs the overlay briefly after it is shown, before a test reads its first page.
        t.advance(0.05f);
    }
    // Reads the layers in their fixed order, so one comparison shows both that the right control
    // is lifted and that the one before it went back to 0.
    std::vector<int> orders() const {
        std::vector<int> o;
        for (Canvas* c : layers)
            o.push_back(c->sortingOrder());
        return o;
    }
};

TEST_F(TutorialGamePlayTest, EachTapShowsTheNextPageAndLiftsItsControls) {
    struct Page {
        const char* state;
        const char* text;
        // One number for each canvas, in the order of layers: 10 is lifted, 0 is at rest. The
        // skills page lifts three at once.
        std::vector<int> orders;
    };
    const std::vector<Page> pages = {
        {"tutorialGP", "First, I will show you how to fight.", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"ttgp1", "You can use it to move, just drag left or right.", {10, 0, 0, 0, 0, 0, 0, 0}},
        {"ttgp2", "The attack button to hit the enemy.", {0, 10, 0, 0, 0, 0, 0, 0}},
        {"ttgp3", "The jump button to attack the enemy on air.", {0, 0, 10, 0, 0, 0, 0, 0}},
        {"ttgp4", "These skills buttons with powerful attacks.", {0, 0, 0, 10, 10, 10, 0, 0}},
        {"ttgp5", "You can summon the dragon to support.", {0, 0, 0, 0, 0, 0, 10, 0}},
        {"ttgp6",
         "The power-up raises your attack by 30% and your defense by 50% for 15 seconds.",
         {0, 0, 0, 0, 0, 0, 0, 10}},
        {"ttgp7", "Now go ahead and defeat all the enemies.", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    EXPECT_FALSE(hand->activeSelf());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        // Page 0 is up without a tap, so the eight pages take seven taps.
        if (i > 0) tut->touchToContinue();
        EXPECT_EQ(tut->count(), static_cast<int>(i));
        EXPECT_EQ(tut->parts()._animator->currentState(), pages[i].state);
        EXPECT_EQ(tut->parts().txtContent->text(), pages[i].text);
        EXPECT_EQ(orders(), pages[i].orders);
    }
    // Reaching the last page must not ask yet; the question needs one tap more.
    EXPECT_FALSE(NotificationPopup::current()->isShowing());
}

TEST_F(TutorialGamePlayTest, ThePageAfterTheLastAsksAreYouReadyAndReadyStartsTheFight) {
    // Seven taps lead from page 0 to page 7, and the eighth asks.
    for (int i = 0; i < 8; ++i)
        tut->touchToContinue();
    NotificationPopup& popup = *NotificationPopup::current();
    ASSERT_TRUE(popup.isShowing());
    EXPECT_EQ(popup.parts().txtContent->text(), "Are you ready?");
    // The overlay's own text stays on its last page.
    EXPECT_EQ(tut->parts().txtContent->text(), "Now go ahead and defeat all the enemies.");
    EXPECT_TRUE(overlay->activeSelf());
    // The question alone starts nothing: the clock waits for the answer.
    EXPECT_FALSE(Timer::current()->isRunning());

    // Taps that reach the overlay meanwhile do not ask again.
    tut->touchToContinue();
    // A second listener would make a single click on Ok run the start of the fight twice.
    EXPECT_EQ(popup.parts().btnOk->onClick.listenerCount(), 1u);

    popup.parts().btnOk->click();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(Timer::current()->isRunning());
    // Read straight after the click, before time moves, so the full 180 s are still there.
    EXPECT_EQ(Timer::current()->getTimeRemaining(), 180);
    // A little more than one second, so that rounding in the frame steps cannot leave the count at
    // 180.
    t.advance(1.05f);
    EXPECT_EQ(Timer::current()->getTimeRemaining(), 179);
}

TEST_F(TutorialGamePlayTest, TappingTheOverlayTurnsThePage) {
    // Goes through the overlay's real button rather than touchToContinue, so it also covers the
    // link between the two.
    Button* tap = overlay->transform().find("Tap")->gameObject().getComponent<Button>();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->click());
    EXPECT_EQ(tut->count(), 1);
}

// The pages name what the player plays with, and follow a change of device on the page shown; Enter and
// Space turn the page as a tap does.
TEST_F(TutorialGamePlayTest, TextsNameTheDeviceLastUsedAndKeysTurnThePage) {
    struct Case {
        InputDevice device;
        const char* move;
        const char* hint;
    };
    const std::vector<Case> cases = {
        {InputDevice::Keyboard, "Use the Left and Right arrow keys to move.", "Press Enter to continue"},
        {InputDevice::Pad, "Use the left stick or the D-pad to move.", "Press A to continue"},
        {InputDevice::Touch, "You can use it to move, just drag left or right.", "Tap to continue"},
    };
    // Held by reference once; the loop then sees the same text object change its wording.
    const Text& hint = *overlay->transform().find("TapHint")->gameObject().getComponent<Text>();
    // Moves to page 1, the one about moving, whose wording differs between the devices.
    tut->touchToContinue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        Input::setLastDevice(c.device);
        // One frame is enough for the overlay to notice the new device, and the page stays the
        // same.
        t.advance(1.0f / 60.0f);
        EXPECT_EQ(tut->parts().txtContent->text(), c.move);
        EXPECT_EQ(hint.text(), c.hint);
    }
    for (KeyCode key : {KeyCode::Return, KeyCode::Space}) {
        // The count is taken afresh for each key: Return leads from page 1 to 2, Space from 2 to
        // 3.
        const int before = tut->count();
        Input::press(key);
        t.advance(1.0f / 60.0f);
        Input::release(key);
        // The release gets its own frame before the count is read, so a key that also acted on
        // release would show as two pages.
        t.advance(1.0f / 60.0f);
        EXPECT_EQ(tut->count(), before + 1) << "once a press";
    }
    // This is the text of page 3, which confirms that the two keys together turned exactly two
    // pages.
    EXPECT_EQ(tut->parts().txtContent->text(), "The jump button to attack the enemy on air.");
    // Sets the device back to touch, whose wording the page test above expects without choosing a
    // device itself.
    Input::setLastDevice(InputDevice::Touch);
}

} // namespace
