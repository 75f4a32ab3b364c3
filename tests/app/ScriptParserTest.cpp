/*
 * Checks that script text turns into commands and that faulty text is refused with a message
 * naming the fault. Single lines go through parseLine with a line number chosen by the test, while
 * whole scripts go through parse, which counts the lines itself. A refusal arrives as a
 * ScriptError whose line and message are compared, so the wording of the messages is part of what
 * these tests hold fixed.
 */
#include <sstream>
#include <string>
#include <vector>

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "app/ScriptError.h"
#include "app/ScriptParser.h"

namespace {

using Kind = ScriptCommand::Kind;

// Parses with line number 7, so a test can tell that the caller's number ends up in the command.
// When parseLine gives no command, the failure is recorded and a default command is returned,
// which lets the test run on to its other checks instead of dereferencing nothing.
ScriptCommand one(const std::string& line) {
    auto c = ScriptParser::parseLine(line, 7);
    if (!c) ADD_FAILURE() << "'" << line << "' gave no command";
    return c ? *c : ScriptCommand{};
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    ScriptCommand c = one("wait 1.5");
    EXPECT_EQ(c.kind, Kind::Wait);
    EXPECT_FLOAT_EQ(c.seconds, 1.5f);
    EXPECT_EQ(c.line, 7);

    // A path or label is the rest of the line; quotes keep spaces at its ends out of the way.
    c = one("click   MainMenu/MenuCanvas/PlayButton  ");
    EXPECT_EQ(c.kind, Kind::Click);
    EXPECT_EQ(c.path, "MainMenu/MenuCanvas/PlayButton");
    c = one("click-text Daily gift");
    EXPECT_EQ(c.kind, Kind::ClickText);
    EXPECT_EQ(c.text, "Daily gift");
    c = one("type \"  two  spaces\"");
    EXPECT_EQ(c.text, "  two  spaces");

    // Both numbers lie on the canvas edge, so the bounds 0 and 720 count as inside. The drag below
    // does the same with x 1280, while 1281 is refused in the table of bad lines.
    c = one("tap 0 720");
    EXPECT_EQ(c.kind, Kind::Tap);
    EXPECT_EQ(c.from, (Vec2{0, 720}));
    c = one("drag 10 20 1280 30.5 0.25");
    EXPECT_EQ(c.kind, Kind::Drag);
    EXPECT_EQ(c.from, (Vec2{10, 20}));
    EXPECT_EQ(c.to, (Vec2{1280, 30.5f}));
    EXPECT_FLOAT_EQ(c.seconds, 0.25f);

    // The text after the path may have spaces, or be empty in quotes.
    c = one("expect-text MainMenu/PopupCanvas/EnterName/Panel/Title Enter your name");
    EXPECT_EQ(c.kind, Kind::ExpectText);
    EXPECT_EQ(c.path, "MainMenu/PopupCanvas/EnterName/Panel/Title");
    EXPECT_EQ(c.text, "Enter your name");
    // Quotes let the path hold a space, and the quoted empty text counts as given. Without the
    // second pair of quotes the line would fail for want of a text, as `expect-text A/B` does
    // below.
    c = one("expect-text \"A B/C\" \"\"");
    EXPECT_EQ(c.path, "A B/C");
    EXPECT_EQ(c.text, "");

    EXPECT_EQ(one("expect GamePlay/GameCanvas/btnAttack").kind, Kind::Expect);
    // The extension passes in capitals, and the path keeps its own spelling.
    EXPECT_EQ(one("shot out/Map.PNG").path, "out/Map.PNG");
    EXPECT_EQ(one("list").kind, Kind::List);
    EXPECT_EQ(one("  autoplay").kind, Kind::Autoplay);
}

// Upper or lower case makes no difference to a key name: `right` gives SDLK_RIGHT and `V` gives
// SDLK_v. With no word after the key, the action is a press and a release.
TEST(ScriptParser, KeysGoBySdlNamesAndOnlyThoseTheGameReads) {
    struct Case {
        const char* line;
        SDL_Keycode key;
        ScriptCommand::KeyAction action;
    } cases[] = {
        {"key Left", SDLK_LEFT, ScriptCommand::KeyAction::PressAndRelease},
        {"key right down", SDLK_RIGHT, ScriptCommand::KeyAction::Down},
        {"key V up", SDLK_v, ScriptCommand::KeyAction::Up},
        {"key Return", SDLK_RETURN, ScriptCommand::KeyAction::PressAndRelease},
        {"key Escape", SDLK_ESCAPE, ScriptCommand::KeyAction::PressAndRelease},
        {"key Space", SDLK_SPACE, ScriptCommand::KeyAction::PressAndRelease},
        {"key 5", SDLK_5, ScriptCommand::KeyAction::PressAndRelease},
        {"key Q", SDLK_q, ScriptCommand::KeyAction::PressAndRelease}, // a letter a player may bind
        {"key Backspace", SDLK_BACKSPACE, ScriptCommand::KeyAction::PressAndRelease},
    };
    for (const Case& k : cases) {
        const ScriptCommand c = one(k.line);
        EXPECT_EQ(c.kind, Kind::Key) << k.line;
        EXPECT_EQ(c.key, k.key) << k.line;
        EXPECT_EQ(c.keyAction, k.action) << k.line;
    }
    // SDL has a key called F5 too, so being known to SDL is not enough to be accepted here.
    EXPECT_FALSE(ScriptParser::keyNamed("F5"));
    EXPECT_FALSE(ScriptParser::keyNamed("~"));
    EXPECT_FALSE(ScriptParser::keyNamed("NoSuchKey"));
}

// Command words, unlike key names, must match in case, so `Wait` is unknown. The `nan` line needs
// its own entry because every ordered comparison with NaN is false, and a plain test for less than
// zero would let it through.
TEST(ScriptParser, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"clik A/B", "unknown command 'clik' (commands: wait, click,"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "wait needs a number of seconds"},
        {"wait soon", "wait: 'soon' is not a number of seconds"},
        {"wait 1s", "wait: '1s' is not a number of seconds"},
        {"wait -1", "wait: -1 seconds is less than none"},
        {"wait nan", "'nan' is not a number of seconds"},
        {"wait 1 2", "wait needs a number of seconds"},
        {"click", "click needs the path of a widget"},
        {"click-text", "click-text needs the label of a widget"},
        {"tap 10", "tap needs X Y on the 1280x720 canvas"},
        {"tap 1281 10", "tap: 1281 10 lies outside the 1280x720 canvas"},
        {"tap 10 -1", "lies outside the 1280x720 canvas"},
        {"tap x 10", "tap: 'x' is not a canvas x"},
        {"drag 1 2 3 4", "drag needs X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 4 -2", "drag: -2 seconds is less than none"},
        {"key", "key needs a key name"},
        {"key F5", "key: 'F5' is not a key of the game (keys: Left,"},
        {"key Left sideways", "key: after the key comes down or up, not 'sideways'"},
        {"key Left down now", "key takes a key name and at most one of down, up"},
        {"type", "type needs the text to type"},
        {"expect", "expect needs the path of a widget"},
        {"expect-text A/B", "expect-text needs the text after the path"},
        {"shot", "shot needs a FILE.png"},
        {"shot picture.jpg", "shot: 'picture.jpg' is not a .png file"},
        {"list all", "list takes no arguments (got 'all')"},
        {"autoplay 1-1", "autoplay takes no arguments"},
    };
    for (const Case& c : cases) {
        try {
            ScriptParser::parseLine(c.line, 12);
            // Reached only when parseLine returns without throwing; otherwise an accepted bad line
            // would pass unnoticed.
            ADD_FAILURE() << "'" << c.line << "' was taken";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 12) << c.line;
            // The expected words may stand anywhere in the message, so an entry can give just the
            // part that matters, as the one for `nan` leaves out the command's name.
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.line << " -> " << e.what();
        }
    }
}

TEST(ScriptParser, AScriptKeepsItsLineNumbersThroughCommentsBlanksAndLineEnds) {
    // Starts with a UTF-8 byte order mark, mixes both kinds of line end and leaves the last line
    // without one. The mark must not become part of the word `wait`, nor the carriage return part
    // of its number.
    std::istringstream in("\xEF\xBB\xBFwait 1\r\n"
                          "\n"
                          "# a comment: click nothing\n"
                          "   \t\n"
                          "  # an indented comment\n"
                          "list\r\n"
                          "autoplay");
    const std::vector<ScriptCommand> commands = ScriptParser::parse(in);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, Kind::Wait);
    EXPECT_EQ(commands[0].line, 1);
    EXPECT_EQ(commands[1].kind, Kind::List);
    // Four lines without a command lie between the two, and each still counts: 1 + 4 + 1 = 6.
    EXPECT_EQ(commands[1].line, 6);
    EXPECT_EQ(commands[2].kind, Kind::Autoplay);
    EXPECT_EQ(commands[2].line, 7);

    std::istringstream bad("wait 1\n\nlist\nshot x.gif\nwait 2\n");
    try {
        ScriptParser::parse(bad);
        ADD_FAILURE() << "a bad fourth line was taken";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 4);
    }
}

} // namespace
