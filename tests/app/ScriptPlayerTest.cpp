/*
 * Plays script lines against the fixture's small user interface and checks what reaches the
 * controls, how many frames a line takes and how failures are worded. A line is parsed first and
 * then handed to the player, which works through the fixture's host; the host's frame count shows
 * how far the game was stepped. Input state carries over from one line to the next within a test,
 * so a key put down by one line is still held while a later one waits.
 */
#include <string>

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "app/ScriptPlayer.h"
#include "platform/input/Input.h"

namespace {

// Hides its object the moment the pointer goes down: a control that is gone by the release.
class HideOnPress : public Behaviour {
  public:
    void update() override {
        // Acts in the press frame itself, so the object is already inactive when the release frame
        // comes.
        if (Input::getPointerDown()) gameObject().setActive(false);
    }
};

// Counts the frames in which a key is held.
class KeyWatch : public Behaviour {
  public:
    void update() override {
        // The first test is true just in the frame the key goes down, the second in every frame it
        // is held. A key held for 31 frames therefore adds 1 to downs and 31 to held.
        if (Input::getKeyDown(KeyCode::LeftArrow)) ++downs;
        if (Input::getKey(KeyCode::LeftArrow)) ++held;
    }
    int downs = 0;
    int held = 0;
};

class ScriptPlayerTest : public ScriptFixture {
  protected:
    // ASSERT_TRUE can only be used in a function returning void, and when it fails it leaves this
    // function, not the calling test. Errors from parsing and from playing both leave here as
    // ScriptError, so failure() reports either.
    void run(const std::string& line) {
        auto command = ScriptParser::parseLine(line, 1);
        ASSERT_TRUE(command) << line;
        player.play(*command);
    }
    // The failure's message, or "" when the line ran.
    std::string failure(const std::string& line) {
        try {
            run(line);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "";
    }

    ScriptPlayer player{host};
};

TEST_F(ScriptPlayerTest, AClickIsAPressAndAReleaseOverTwoFrames) {
    run("click Untitled/Screen/Ok");
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(host.frames, 2);
    EXPECT_FALSE(Input::getPointer()) << "the pointer is let go";
    // The position outlives the release, so it still tells where the press landed.
    EXPECT_EQ(Input::pointerPosition().x, 200.0f) << "pressed at the centre";

    run("click Untitled/Screen/List/Item[3]");
    EXPECT_EQ(sellClicks, 1);
    run("click-text Sell");
    EXPECT_EQ(sellClicks, 2);
    // The point is off the button's centre at x 200 but still within it, so the same counter goes
    // up.
    run("tap 150 120");
    EXPECT_EQ(okClicks, 2);
}

TEST_F(ScriptPlayerTest, AClickThatCannotLandSaysWhyAndWhatIsClickable) {
    const std::string clickable = "; clickable now: Untitled/Screen/Ok, Untitled/Screen/List/Item";
    struct Case {
        const char* line;
        std::string why;
    } cases[] = {
        {"click Untitled/Screen/Nope",
         "click Untitled/Screen/Nope: no such widget (Untitled/Screen has no child 'Nope')"},
        {"click Untitled/Screen/Hidden/Inner",
         "click Untitled/Screen/Hidden/Inner: it is hidden: Untitled/Screen/Hidden is not active"},
        {"click Untitled/Screen/Off", "click Untitled/Screen/Off: it is not interactable"},
        {"click Untitled/Screen/Caption",
         "click Untitled/Screen/Caption: it is a Text, which takes no presses"},
    };
    for (const Case& c : cases) {
        const std::string why = failure(c.line);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the expected text. The list of clickable widgets goes on after
        // the two named here.
        EXPECT_EQ(why.rfind(c.why + clickable, 0), 0u) << why;
    }
    EXPECT_EQ(host.frames, 0) << "nothing was pressed";

    cover->setActive(true);
    EXPECT_EQ(
        failure("click Untitled/Screen/Ok"),
        "click Untitled/Screen/Ok: it is covered by Untitled/Popups/Cover/Dim; nothing is clickable now");
    EXPECT_EQ(failure("click-text OK"),
              "click-text OK: 'OK' is on Untitled/Screen/Ok, but it is covered by Untitled/Popups/Cover/Dim");
    // Not even a tap goes through the cover.
    run("tap 150 120");
    // The tap raises no error, unlike the two clicks above; only the unchanged count shows that
    // the button got nothing.
    EXPECT_EQ(okClicks, 0);
}

TEST_F(ScriptPlayerTest, ClickTextWantsExactlyOneClickableLabel) {
    // Labels are matched, not object names: the object called Buy shows 250 and is not among the
    // two. With more than one match the player refuses instead of taking the first.
    EXPECT_EQ(failure("click-text Buy"),
              "click-text Buy: 2 clickable widgets show 'Buy': Untitled/Screen/List/Item, "
              "Untitled/Screen/List/Item[2]; click one by its path");
    const std::string none = failure("click-text Cancel");
    EXPECT_EQ(
        none.rfind("click-text Cancel: no visible control shows 'Cancel'; labels shown: 'OK', 'Buy', 'Buy', "
                   "'Sell', 'Your name', '250'",
                   0),
        0u)
        << none;
    run("click-text OK");
    EXPECT_EQ(okClicks, 1);
}

TEST_F(ScriptPlayerTest, APressThatLosesItsControlBeforeTheReleaseFails) {
    ok->gameObject().addComponent<HideOnPress>();
    // The press lands, the component hides the button in that same frame, and the player looks
    // again at what is under the pointer when it lets go.
    EXPECT_EQ(failure("click Untitled/Screen/Ok"),
              "click Untitled/Screen/Ok: by the release it was no longer under the pointer (nothing was)");
    EXPECT_EQ(okClicks, 0);
    EXPECT_FALSE(Input::getPointer()) << "released all the same";
}

TEST_F(ScriptPlayerTest, TextGoesIntoTheFocusedFieldAndKeysEditIt) {
    EXPECT_EQ(failure("type Ann"), "type: no text field has the focus (click one first)");
    run("click Untitled/Screen/Name");
    ASSERT_TRUE(name->isFocused());
    run("type Annabelle-Lee");
    // The typed text has 13 characters and the field keeps the first 8; the rest is dropped
    // without an error. Backspace then leaves 7.
    EXPECT_EQ(name->text(), "Annabell") << "the field's own limit holds";
    run("key Backspace");
    EXPECT_EQ(name->text(), "Annabel");
    run("expect-text Untitled/Screen/Name Annabel");
    run("key Return");
    EXPECT_FALSE(name->isFocused());
    // The whole text must match: `Ann` is the beginning of `Annabel` and still fails. The message
    // also shows that Return took the focus away but kept the text.
    EXPECT_EQ(failure("expect-text Untitled/Screen/Name Ann"),
              "expect-text Untitled/Screen/Name: it shows 'Annabel', not 'Ann'");
    EXPECT_EQ(failure("expect Untitled/Screen/Hidden/Inner"),
              "expect Untitled/Screen/Hidden/Inner: it is hidden: Untitled/Screen/Hidden is not active");
}

TEST_F(ScriptPlayerTest, KeysAreHeldAcrossFramesUntilLetGo) {
    KeyWatch& watch = ok->gameObject().addComponent<KeyWatch>();
    run("key Left down");
    run("wait 0.5");
    EXPECT_TRUE(Input::getKey(KeyCode::LeftArrow));
    run("key Left up");
    EXPECT_FALSE(Input::getKey(KeyCode::LeftArrow));
    EXPECT_EQ(watch.downs, 1);
    // Half a second is 30 frames at 60 a second, and the down frame makes 31. The frame that lets
    // the key go adds nothing.
    EXPECT_EQ(watch.held, 31) << "the down frame and half a second";
    run("key Left");
    EXPECT_EQ(watch.downs, 2);
    EXPECT_EQ(watch.held, 32) << "a press lasts one frame";
}

TEST_F(ScriptPlayerTest, ADragMovesFrameByFrame) {
    run("drag 100 435 500 435 0.5");
    EXPECT_FLOAT_EQ(volume->value(), 1.0f);
    EXPECT_EQ(host.frames, 1 + 30 + 1) << "down, 30 moves, up";
    // With zero seconds the drag still has to reach its end point. The result fits a track from x
    // 100 to 500: (200 - 100) / 400 = 0.25.
    run("drag 499 435 200 435 0");
    EXPECT_NEAR(volume->value(), 0.25f, 0.01f);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(ScriptPlayerTest, WaitAndAutoplayNeedTheirGame) {
    run("wait 1");
    EXPECT_EQ(host.frames, 60);
    run("wait 0");
    EXPECT_EQ(host.frames, 60);
    // The line parses without trouble; it is the player that refuses it, because no level is
    // running.
    EXPECT_EQ(failure("autoplay"),
              "autoplay: no level is open (start one from the level map, then wait for it to load)");
}

} // namespace
