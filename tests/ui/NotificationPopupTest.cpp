/*
 * Checks the message popup alone, on an empty canvas with no game started. SetUp builds it, then a
 * test shows a message, clicks OK or sends a key, and steps time to watch it close. Closing takes
 * a while: the animator goes to "popupClose" at once, but the object stays active for 0.3 s of
 * game time. Many checks are about what may happen in that gap, such as a new message or a pause.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/data/TextContent.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UIBuilder.h"
#include "support/TestEngine.h"
#include "ui/popups/NotificationPopup.h"

namespace {

TestEngine::Options bare() {
    TestEngine::Options o;
    o.startGame = false;
    return o;
}

class NotificationPopupTest : public ::testing::Test {
  protected:
    // The engine is a member and so exists before SetUp makes objects in it. The two pointers
    // below do not own what they point to.
    TestEngine t{bare()};
    NotificationPopup* popup = nullptr;
    GameObject* root = nullptr;

    void SetUp() override {
        Canvas& canvas = UIBuilder::canvas("UI");
        root = &NotificationPopup::build(canvas.transform());
        // Read after build, since building the popup is what makes it the current one. If it were
        // null, the ASSERT in SetUp would keep the test body from running.
        popup = NotificationPopup::current();
        ASSERT_NE(popup, nullptr);
        // One test changes the volume, so each starts from full sound.
        AudioSettings::setSound(1.0f);
    }
    bool iconShown() const { return popup->parts().img->gameObject().activeSelf(); }
};

TEST_F(NotificationPopupTest, EachFormFillsTheTextsAndRunsItsActionInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(NotificationPopup&, std::function<void()>)> show;
        std::string value;
        bool icon;
        bool hasAction;
        // The state the popup's animator was in when the action ran: "popupOpen" when the action comes
        // before the close, "popupClose" after it.
        std::string stateAtAction;
    };
    // The two forms with an action run it in opposite orders: the one with value and icon acts and
    // then closes, the plain one closes and then acts. The animator's state at the moment of the
    // action tells them apart. Forms without an action leave the state empty and the count at 0.
    const std::vector<Case> cases = {
        {"content, value, icon", [](NotificationPopup& p, auto) { p.onShow("You need", "30", "icon/ruby"); },
         "30", true, false, ""},
        {"content, value, icon, action",
         [](NotificationPopup& p, auto a) { p.onShow("You need", "60", "icon/ruby", a); }, "60", true, true,
         "popupOpen"},
        {"content", [](NotificationPopup& p, auto) { p.onShow(TextContent::videoNotReady); }, "", false,
         false, ""},
        {"content, action", [](NotificationPopup& p, auto a) { p.onShow("Are you ready?", a); }, "", false,
         true, "popupClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stateAtAction;
        int runs = 0;
        c.show(*popup, [&] {
            ++runs;
            stateAtAction = popup->frame().animator->currentState();
        });
        EXPECT_TRUE(root->activeSelf());
        // The plain forms must empty the value and hide the icon, or those of the case before
        // would still be there, as all cases share one popup.
        EXPECT_EQ(popup->parts().txtValue->text(), c.value);
        EXPECT_EQ(iconShown(), c.icon);
        if (c.icon) {
            EXPECT_EQ(popup->parts().img->sprite(), "icon/ruby");
        }
        EXPECT_EQ(popup->frame().animator->currentState(), "popupOpen");

        EXPECT_TRUE(popup->parts().btnOk->click());
        EXPECT_EQ(runs, c.hasAction ? 1 : 0);
        EXPECT_EQ(stateAtAction, c.stateAtAction);
        EXPECT_EQ(popup->frame().animator->currentState(), "popupClose");
        // Still visible while "popupClose" plays, gone after 0.3 s.
        t.advance(0.2f);
        EXPECT_TRUE(root->activeSelf());
        // 0.2 s and then 0.35 s in all lie on either side of the 0.3 s close.
        t.advance(0.15f);
        EXPECT_FALSE(root->activeSelf());
    }
}

TEST_F(NotificationPopupTest, ShowingTwiceKeepsOnlyTheSecondOkBehaviour) {
    int first = 0, second = 0;
    popup->onShow("first", [&] { ++first; });
    popup->onShow("second", [&] { ++second; });
    EXPECT_EQ(popup->parts().txtContent->text(), "second");
    popup->parts().btnOk->click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Showing replaces the listener on OK. If it were added to the old one, a single click would
    // run both actions.
    EXPECT_EQ(popup->parts().btnOk->onClick.listenerCount(), 1u);
}

TEST_F(NotificationPopupTest, AMessageShownByTheActionOfTheLastOneStaysOpen) {
    // "close, then act": the action's own message must not be hidden by the close that came before it.
    popup->onShow("You do very well!", [&] { popup->onShow("Level data missing: 9-9"); });
    popup->parts().btnOk->click();
    t.advance(1.0f);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(popup->parts().txtContent->text(), "Level data missing: 9-9");
    EXPECT_EQ(popup->frame().animator->currentState(), "popupOpen");
}

TEST_F(NotificationPopupTest, ClosingClicksOnlyWithSoundOn) {
    for (float volume : {0.0f, 0.4f}) {
        SCOPED_TRACE(volume);
        AudioSettings::setSound(volume);
        popup->onShow("hello");
        // Stopped after showing, so that a sound heard below can come only from the close.
        popup->frame().audio->stop();
        popup->parts().btnOk->click();
        EXPECT_EQ(popup->frame().audio->isPlaying(), volume > 0.0f);
        if (volume > 0.0f) {
            EXPECT_FLOAT_EQ(popup->frame().audio->volume(), volume);
        }
        // Lets the popup finish closing before the next volume is tried.
        t.advance(0.5f);
    }
}

TEST_F(NotificationPopupTest, EnterAndSpacePressOk) {
    struct Case {
        KeyCode key;
        int runs;
    };
    // V is a key the popup ignores: its action does not run and the popup stays open. It comes
    // last, so no case has to start over an open popup.
    for (const Case& c : std::vector<Case>{{KeyCode::Return, 1}, {KeyCode::Space, 1}, {KeyCode::V, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        int runs = 0;
        popup->onShow("hello", [&] { ++runs; });
        // The key that opened a popup does not close it: keys count from the next frame.
        Input::press(c.key);
        t.advance(1.0f / 60.0f);
        EXPECT_EQ(runs, 0);
        // The key is let go before it is pressed again, so the second press is a new one and not
        // the first still held.
        Input::reset();
        Input::press(c.key);
        t.advance(1.0f / 60.0f);
        Input::reset();
        t.advance(0.5f);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(root->activeSelf(), c.runs == 0);
    }
}

TEST_F(NotificationPopupTest, APausedGameHoldsTheClosingPopup) {
    popup->onShow("paused");
    // The close counts scaled time. At scale 0 the 2 s add nothing to it and the popup stays; back
    // at 1, the 0.4 s covers the 0.3 s it needs.
    Time::setTimeScale(0.0f);
    popup->parts().btnOk->click();
    t.advance(2.0f);
    EXPECT_TRUE(root->activeSelf());
    Time::setTimeScale(1.0f);
    t.advance(0.4f);
    EXPECT_FALSE(root->activeSelf());
}

} // namespace
