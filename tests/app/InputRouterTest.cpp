/*
 * Feeds InputRouter with pointer and key calls, and with hand-built SDL events that pass through
 * DeviceEvents, then reads the outcome from the static Input state and from the widgets. The base
 * fixture lays out two buttons, a slider and a text field, and its listeners count the clicks.
 * Frames advance only where a test calls Input::endFrame(), and this matters because a key
 * released in the frame of its press still counts as held until that call. The derived fixture
 * adds the shared key bindings, which it puts back to their defaults after each test.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/frontend/DeviceEvents.h"
#include "app/frontend/InputRouter.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/UIBuilder.h"
#include "support/TestEngine.h"

namespace {

class InputRouterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests use fixed points in this layout: (150, 130) lies on Ok, (450, 130) on Other
        // and (150, 425) in the name field, while (700, 500) and (700, 600) hit no control. Moving
        // a control means moving these points too.
        canvas_ = &UIBuilder::canvas("C");
        button_ =
            &UIBuilder::button(*canvas_, "Ok", RectTransformData::at(100, 100, 200, 80), "ui/button", "OK");
        button_->onClick.addListener([this] { ++clicks_; });
        other_ = &UIBuilder::button(*canvas_, "Other", RectTransformData::at(400, 100, 200, 80), "ui/button");
        other_->onClick.addListener([this] { ++otherClicks_; });
        slider_ = &UIBuilder::slider(*canvas_, "Volume", RectTransformData::at(100, 300, 400, 30), 0.0f, 1.0f,
                                     0.5f);
        field_ = &UIBuilder::inputField(*canvas_, "Name", RectTransformData::at(100, 400, 400, 50),
                                        "Your name", 8);
    }

    // SDL_Event is a union with no initial value, so these helpers zero it first. Fields that a
    // test does not set, such as the modifiers or the device number, then have a known value.
    static SDL_Event key(SDL_Keycode sym, bool down) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        return e;
    }
    static SDL_Event text(const char* utf8) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the array holds. The last byte stays zero from the
        // memset, so even a text that is cut short ends properly.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        return e;
    }
    static SDL_Event pad(Uint8 button, bool down) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 0;
        e.cbutton.button = button;
        return e;
    }
    // Serves the triggers as well as the sticks, since SDL reports both as axis motion. A stick
    // axis runs from -32768 to 32767 and a trigger from 0 to 32767.
    static SDL_Event stick(Uint8 axis, Sint16 value) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        return e;
    }

    // Declared ahead of router and devices, so the engine is constructed before them and destroyed
    // after them.
    TestEngine t{TestEngine::Options{.startGame = false}};
    InputRouter router;
    DeviceEvents devices;
    Canvas* canvas_ = nullptr;
    Button* button_ = nullptr;
    Button* other_ = nullptr;
    Slider* slider_ = nullptr;
    InputField* field_ = nullptr;
    int clicks_ = 0;
    int otherClicks_ = 0;
};

TEST_F(InputRouterTest, ATapPressesTheButtonOnlyWhenPressAndReleaseLandOnIt) {
    struct Case {
        const char* name;
        Vec2 down, up;
        int clicks, otherClicks;
    };
    // A click needs both ends of the tap on the same button. Going from Ok at (150, 130) to Other
    // at (450, 130) therefore clicks neither of them.
    const Case cases[] = {
        {"press and release on it", {150, 130}, {250, 160}, 1, 0},
        {"slid off before the release", {150, 130}, {700, 500}, 0, 0},
        {"slid onto another button", {150, 130}, {450, 130}, 0, 0},
        {"pressed elsewhere, released on it", {700, 500}, {150, 130}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks_ = otherClicks_ = 0;
        router.pointerDown(c.down);
        EXPECT_TRUE(Input::getPointer());
        router.pointerMove(c.up);
        router.pointerUp(c.up);
        EXPECT_FALSE(Input::getPointer());
        // The position outlives the release: it stays where the pointer was let go, with z at 0.
        EXPECT_EQ(Input::pointerPosition(), (Vec3{c.up.x, c.up.y, 0.0f}));
        EXPECT_EQ(clicks_, c.clicks);
        EXPECT_EQ(otherClicks_, c.otherClicks);
    }
    // Not interactable: no press.
    button_->setInteractable(false);
    clicks_ = 0;
    router.pointerDown({150, 130});
    router.pointerUp({150, 130});
    EXPECT_EQ(clicks_, 0);
}

TEST_F(InputRouterTest, ASliderFollowsTheDragAndIsNoTap) {
    // The points come from the rectangle of the slider's graphic and not from the numbers in
    // SetUp, so the fractions hold for the bar as it is laid out. The press alone already moves
    // the value from 0.5 to about 0.25, before any drag.
    const Rect bar = slider_->gameObject().getComponent<Graphic>()->rect();
    router.pointerDown({bar.x + bar.width * 0.25f, bar.center().y});
    EXPECT_NEAR(slider_->normalizedValue(), 0.25f, 0.02f);
    // Dragging past the end and off the bar still moves it, clamped.
    router.pointerMove({bar.x + bar.width * 0.9f, bar.y - 100});
    EXPECT_NEAR(slider_->normalizedValue(), 0.9f, 0.02f);
    router.pointerMove({bar.xMax() + 300, bar.center().y});
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 1.0f);
    router.pointerUp({bar.xMax() + 300, bar.center().y});
    // A move with nothing pressed leaves it alone.
    router.pointerMove({bar.x, bar.center().y});
    // The left end of the bar would give 0 if the drag were still active, so a value of 1 proves
    // that the release ended it.
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 1.0f);
}

TEST_F(InputRouterTest, ATappedFieldTakesTheTypingAndKeysEditItInsteadOfSteering) {
    std::string ended;
    field_->onEndEdit.addListener([&](std::string s) { ended = s; });
    devices.handle(text("lost"), router); // nothing focused: goes nowhere
    EXPECT_EQ(field_->text(), "");
    router.pointerDown({150, 425});
    router.pointerUp({150, 425});
    ASSERT_TRUE(field_->isFocused());
    devices.handle(text("Aria"), router);
    // "Aria" and "nna-long" would make 12 characters. The second piece is taken in part, up to
    // "Arianna-", and not refused as a whole.
    devices.handle(text("nna-long"), router); // the limit is 8 characters
    EXPECT_EQ(field_->text(), "Arianna-");
    devices.handle(key(SDLK_BACKSPACE, true), router);
    devices.handle(key(SDLK_BACKSPACE, false), router);
    EXPECT_EQ(field_->text(), "Arianna");
    // V types, it does not attack.
    devices.handle(key(SDLK_v, true), router);
    EXPECT_FALSE(Input::getKey(KeyCode::V));
    devices.handle(key(SDLK_v, false), router);
    devices.handle(key(SDLK_RETURN, true), router);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ended, "Arianna");
    EXPECT_FALSE(Input::getKey(KeyCode::Return)) << "the Return that ends an edit is not the game's";
    devices.handle(key(SDLK_RETURN, false), router);

    // A press elsewhere ends the edit too.
    router.pointerDown({150, 425});
    router.pointerUp({150, 425});
    ASSERT_TRUE(field_->isFocused());
    // The press itself takes the focus away; the field does not wait for the release.
    router.pointerDown({700, 600});
    EXPECT_FALSE(field_->isFocused());
    router.pointerUp({700, 600});
}

TEST_F(InputRouterTest, KeyboardAndControllerHoldTheSameKeysUntilBothLetGo) {
    struct Case {
        const char* name;
        SDL_Event down, up;
        KeyCode key;
    };
    // Each row pairs a device event with the key the game should see. Pad buttons arrive as the
    // key of the same action, so pad A and the up arrow both give UpArrow, and an axis counts as a
    // key once it is pushed far enough.
    const Case cases[] = {
        {"left arrow", key(SDLK_LEFT, true), key(SDLK_LEFT, false), KeyCode::LeftArrow},
        {"up arrow jumps", key(SDLK_UP, true), key(SDLK_UP, false), KeyCode::UpArrow},
        {"V attacks", key(SDLK_v, true), key(SDLK_v, false), KeyCode::V},
        {"3 is the third skill", key(SDLK_3, true), key(SDLK_3, false), KeyCode::Alpha3},
        {"escape pauses", key(SDLK_ESCAPE, true), key(SDLK_ESCAPE, false), KeyCode::Escape},
        {"pad A jumps", pad(SDL_CONTROLLER_BUTTON_A, true), pad(SDL_CONTROLLER_BUTTON_A, false),
         KeyCode::UpArrow},
        {"pad X attacks", pad(SDL_CONTROLLER_BUTTON_X, true), pad(SDL_CONTROLLER_BUTTON_X, false),
         KeyCode::V},
        {"pad left shoulder is the first skill", pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true),
         pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false), KeyCode::Alpha1},
        {"pad start pauses", pad(SDL_CONTROLLER_BUTTON_START, true), pad(SDL_CONTROLLER_BUTTON_START, false),
         KeyCode::Escape},
        {"stick left", stick(SDL_CONTROLLER_AXIS_LEFTX, -30000), stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
         KeyCode::LeftArrow},
        {"stick right", stick(SDL_CONTROLLER_AXIS_LEFTX, 30000), stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
         KeyCode::RightArrow},
        {"right trigger is the fifth skill", stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32000),
         stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), KeyCode::Alpha5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        devices.handle(c.down, router);
        EXPECT_TRUE(Input::getKey(c.key));
        EXPECT_TRUE(Input::getKeyDown(c.key));
        // Let go within the same frame: the release shows the next frame, so the press still acts.
        devices.handle(c.up, router);
        EXPECT_TRUE(Input::getKey(c.key));
        EXPECT_FALSE(Input::getKeyUp(c.key));
        // Ending the frame lets the held-back release through: the key is now up, and getKeyUp
        // reports it for this frame.
        Input::endFrame();
        EXPECT_FALSE(Input::getKey(c.key));
        EXPECT_TRUE(Input::getKeyUp(c.key));
        // Clears that key-up report. Several keys appear in more than one row, so the next row
        // must start without traces of this one.
        Input::endFrame();
    }

    // Keyboard and d-pad both on left: letting go of one keeps it held.
    devices.handle(key(SDLK_LEFT, true), router);
    devices.handle(pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), router);
    devices.handle(key(SDLK_LEFT, false), router);
    EXPECT_TRUE(Input::getKey(KeyCode::LeftArrow));
    // The d-pad was the last to hold the key. Its release falls in the same frame as the press, so
    // it shows only after endFrame.
    devices.handle(pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), router);
    Input::endFrame();
    EXPECT_FALSE(Input::getKey(KeyCode::LeftArrow));

    // A stick resting just inside the press point does not flicker the key.
    devices.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, 20000), router);
    devices.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, 14000), router);
    EXPECT_TRUE(Input::getKey(KeyCode::RightArrow));
    devices.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, 2000), router);
    Input::endFrame();
    EXPECT_FALSE(Input::getKey(KeyCode::RightArrow));
}

TEST_F(InputRouterTest, LosingFocusLetsGoOfEverythingWithoutATap) {
    devices.handle(key(SDLK_RIGHT, true), router);
    devices.handle(pad(SDL_CONTROLLER_BUTTON_X, true), router);
    router.pointerDown({150, 130});
    router.releaseAll();
    // Pressed this frame, so let go the next.
    Input::endFrame();
    EXPECT_FALSE(Input::getKey(KeyCode::RightArrow));
    EXPECT_FALSE(Input::getKey(KeyCode::V));
    EXPECT_FALSE(Input::getPointer());
    // This release lands on the button that was pressed, but releaseAll has already dropped the
    // press, so it must not complete a tap.
    router.pointerUp({150, 130});
    EXPECT_EQ(clicks_, 0);
    // Keys pressed again afterwards work as usual.
    Input::endFrame();
    // The real key-up can still arrive after releaseAll has let go of the key. It must not upset
    // the record of who holds it, or the next press would fail to register.
    devices.handle(key(SDLK_RIGHT, false), router);
    devices.handle(key(SDLK_RIGHT, true), router);
    EXPECT_TRUE(Input::getKey(KeyCode::RightArrow));
}

// The keyboard follows the player's bindings; Space, Escape and Return keep their own meaning as well.
class KeyBindingRouterTest : public InputRouterTest {
  protected:
    // The bindings are shared by the whole process, so a change left in place would carry over
    // into later tests.
    void TearDown() override { KeyBindings::shared().restoreDefaults(); }
    KeyBindings& keys = KeyBindings::shared();
};

TEST_F(KeyBindingRouterTest, AReboundKeyPressesItsActionAndTheOldKeyNoLonger) {
    struct Case {
        const char* name;
        const char* action;
        const char* key;
        SDL_Keycode press;
        std::vector<KeyCode> held;
    };
    // The held list names every key that one press must produce. Space keeps its own code and adds
    // attack's V. Binding moveLeft to 1 hands the old Left key to skill1, so pressing Left then
    // gives Alpha1.
    const Case cases[] = {
        {"jump on W", "jump", "W", SDLK_w, {KeyCode::UpArrow}},
        {"the old jump key does nothing", "jump", "W", SDLK_UP, {}},
        {"attack on Space still is Space", "attack", "Space", SDLK_SPACE, {KeyCode::Space, KeyCode::V}},
        {"a taken key swaps: 1 moves left", "moveLeft", "1", SDLK_1, {KeyCode::LeftArrow}},
        {"a taken key swaps: Left is the first skill", "moveLeft", "1", SDLK_LEFT, {KeyCode::Alpha1}},
        {"the keypad's 2 is the row's", "skill2", "2", SDLK_KP_2, {KeyCode::Alpha2}},
    };
    // All of these are checked for every case, so a key that is pressed without being listed fails
    // the test as well.
    const KeyCode all[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::V,
                           KeyCode::Space,     KeyCode::Alpha1,     KeyCode::Alpha2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.restoreDefaults();
        ASSERT_TRUE(keys.bind(c.action, c.key));
        router.keyboard(c.press, true);
        for (KeyCode k : all) {
            const bool want = std::find(c.held.begin(), c.held.end(), k) != c.held.end();
            EXPECT_EQ(Input::getKeyDown(k), want) << static_cast<int>(k);
        }
        // Puts the release in a later frame than the press, so it takes effect without being held
        // back. The second endFrame clears what is left before the next case.
        Input::endFrame();
        router.keyboard(c.press, false);
        Input::endFrame();
        for (KeyCode k : all)
            EXPECT_FALSE(Input::getKey(k)) << static_cast<int>(k);
    }

    // Rebound while held: the release lets go of what the press pressed.
    keys.restoreDefaults();
    router.keyboard(SDLK_UP, true);
    Input::endFrame();
    // When the release comes, Up no longer belongs to jump. Looking up the binding at that point
    // would miss UpArrow and leave it held, so the release has to go by what the press did.
    keys.bind("jump", "X");
    router.keyboard(SDLK_UP, false);
    Input::endFrame();
    EXPECT_FALSE(Input::getKey(KeyCode::UpArrow));
}

TEST_F(KeyBindingRouterTest, WhileTheSettingsWaitTheNextKeyIsBoundNotPlayed) {
    struct Case {
        const char* name;
        SDL_Keycode press;
        const char* attack; // attack's key afterwards
        const char* jump;
        bool stillWaiting;
    };
    // Attack starts on V and jump on Up. Capturing Up for attack therefore passes V to jump, so
    // that neither action is left without a key. F5 changes nothing and the wait goes on.
    const Case cases[] = {
        {"a free key", SDLK_f, "F", "Up", false},
        {"the jump's key swaps", SDLK_UP, "Up", "V", false},
        {"Escape cancels", SDLK_ESCAPE, "V", "Up", false},
        {"a key the game does not read waits on", SDLK_F5, "V", "Up", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.restoreDefaults();
        keys.startCapture("attack");
        router.keyboard(c.press, true);
        // The release belongs to the captured press, so it must not reach the game either; the
        // checks come after both.
        router.keyboard(c.press, false);
        EXPECT_EQ(keys.keyOf("attack"), c.attack);
        EXPECT_EQ(keys.keyOf("jump"), c.jump);
        EXPECT_EQ(keys.capturing().empty(), !c.stillWaiting);
        for (KeyCode k : {KeyCode::V, KeyCode::UpArrow, KeyCode::Escape})
            EXPECT_FALSE(Input::getKeyDown(k) || Input::getKey(k)) << "the press does not play";
        Input::endFrame();
    }
}

} // namespace
