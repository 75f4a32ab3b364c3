/*
 * Turns the text of a script into a list of commands, one line at a time. parse cleans each line
 * and hands it to parseLine, which cuts off the command name, puts the rest in a LineParser and
 * fills in a ScriptCommand in the branch for that name. The text helpers deal with blanks and
 * quotes, so the branches work on finished words. Nothing is kept between lines, and the first
 * mistake ends the parse with a ScriptError carrying the line number, so a caller gets either the
 * complete list or none of it.
 */
#include "app/ScriptParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/ScriptError.h"
#include "app/frontend/InputRouter.h"
#include "platform/ui/Canvas.h"

namespace {

// Shown in the error for an unknown command; a new branch in parseLine needs its name added here
// too.
const char* const commandNames =
    "wait, click, click-text, tap, drag, key, type, expect, expect-text, shot, list, autoplay";
const char* const keyNames = "Left, Right, Up, Down, Space, V, Escape, Return, Backspace, 1 to 5";

// The key names SDL gives these keys, the way the window's keyboard would name them.
const std::pair<const char*, SDL_Keycode> namedKeys[] = {
    {"Left", SDLK_LEFT},     {"Right", SDLK_RIGHT},         {"Up", SDLK_UP},
    {"Down", SDLK_DOWN},     {"Space", SDLK_SPACE},         {"Escape", SDLK_ESCAPE},
    {"Return", SDLK_RETURN}, {"Backspace", SDLK_BACKSPACE}, {"Keypad Enter", SDLK_KP_ENTER},
    {"Keypad 1", SDLK_KP_1}, {"Keypad 2", SDLK_KP_2},       {"Keypad 3", SDLK_KP_3},
    {"Keypad 4", SDLK_KP_4}, {"Keypad 5", SDLK_KP_5},
};

// Compares without regard to case. Both texts must end together, so 'Lef' does not match 'Left'.
bool sameLetters(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// A one-character name is that character's key (letters in lower case), as on the keyboard.
SDL_Keycode keyCalled(const std::string& name) {
    // Going through unsigned char keeps bytes from 0x80 up from turning negative; they are part of
    // a longer UTF-8 character and name no key here. 'V' gives the code of 'v', 118.
    const auto c = static_cast<unsigned char>(name[0]);
    if (name.size() == 1 && c < 0x80) return static_cast<SDL_Keycode>(std::tolower(c));
    for (const auto& [known, key] : namedKeys)
        if (sameLetters(name, known)) return key;
    return SDLK_UNKNOWN;
}

bool blank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// "a b" stands for a b; anything else as written.
std::string unquoted(const std::string& text) {
    // The next quote after the opening one must be the last character, so "a" "b" is left as
    // written, and so is a lone quote mark.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"' && text.find('"', 1) == text.size() - 1)
        return text.substr(1, text.size() - 2);
    return text;
}

// The first word of rest (quoted or not) and what follows it, trimmed.
std::pair<std::string, std::string> firstWord(const std::string& rest) {
    std::size_t end;
    if (!rest.empty() && rest.front() == '"') {
        end = rest.find('"', 1);
        // An unclosed quote takes all that is left as one word, and unquoted then leaves its quote
        // mark in place.
        end = end == std::string::npos ? rest.size() : end + 1;
    } else {
        end = 0;
        while (end < rest.size() && !blank(rest[end]))
            ++end;
    }
    return {unquoted(rest.substr(0, end)), trimmed(rest.substr(end))};
}

// Expects rest without blanks at its start, as LineParser gets it. Each pass then takes off at
// least one character, so the loop ends. 'Left "a b" down' gives the three words Left, a b and
// down.
std::vector<std::string> words(const std::string& rest) {
    std::vector<std::string> out;
    for (std::string left = rest; !left.empty();) {
        auto [word, after] = firstWord(left);
        out.push_back(word);
        left = after;
    }
    return out;
}

// The arguments of one line together with its number and command name, so that every check can
// fail with a message naming both. The checks throw rather than return a status, which lets
// parseLine use their results directly.
class LineParser {
  public:
    LineParser(int number, std::string name, std::string rest)
        : number_(number), name_(std::move(name)), rest_(std::move(rest)) {}

    [[noreturn]] void fail(const std::string& why) const { throw ScriptError(why, number_); }

    void noArguments() const {
        if (!rest_.empty()) fail(name_ + " takes no arguments (got '" + rest_ + "')");
    }

    // The rest of the line, which must be there.
    std::string restAs(const std::string& what) const { return unquoted(rawRest(what)); }
    // Keeps the quotes for callers that still have to split the rest into words; restAs takes off
    // a pair that encloses all of it.
    const std::string& rawRest(const std::string& what) const {
        if (rest_.empty()) fail(name_ + " needs " + what);
        return rest_;
    }

    // Counts words after the quotes are resolved, so a quoted empty text counts as one.
    std::vector<std::string> exactly(std::size_t count, const std::string& usage) const {
        std::vector<std::string> w = words(rest_);
        if (w.size() != count) fail(name_ + " needs " + usage);
        return w;
    }

    float number(const std::string& text, const std::string& what) const {
        float v = 0.0f;
        const char* end = text.data() + text.size();
        // from_chars stops at the first character it cannot use, so '1.5s' is caught by ptr
        // falling short of end. It does accept 'inf' and 'nan', which is why the value must be
        // finite as well.
        auto [ptr, ec] = std::from_chars(text.data(), end, v);
        if (ec != std::errc() || ptr != end || !std::isfinite(v))
            fail(name_ + ": '" + text + "' is not " + what);
        return v;
    }

    float seconds(const std::string& text) const {
        const float s = number(text, "a number of seconds");
        if (s < 0.0f) fail(name_ + ": " + text + " seconds is less than none");
        return s;
    }

    Vec2 point(const std::string& x, const std::string& y) const {
        // A braced list is evaluated from left to right, so a bad x is reported before a bad y.
        // The edges of the canvas are allowed: 0 and 1280 are both valid x values.
        const Vec2 p{number(x, "a canvas x"), number(y, "a canvas y")};
        if (p.x < 0.0f || p.x > Canvas::referenceWidth || p.y < 0.0f || p.y > Canvas::referenceHeight)
            fail(name_ + ": " + x + " " + y + " lies outside the 1280x720 canvas");
        return p;
    }

  private:
    int number_;
    std::string name_;
    std::string rest_;
};

} // namespace

std::optional<int32_t> ScriptParser::keyNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const SDL_Keycode key = keyCalled(name);
    if (key == SDLK_UNKNOWN) return std::nullopt;
    // Backspace edits a text field; every other key must be one the game reads.
    if (key != SDLK_BACKSPACE && InputRouter::keyName(key).empty()) return std::nullopt;
    return key;
}

std::optional<ScriptCommand> ScriptParser::parseLine(const std::string& text, int number) {
    const std::string line = trimmed(text);
    if (line.empty() || line.front() == '#') return std::nullopt;
    std::size_t cut = 0;
    // The name ends at the first blank and is matched with its case as written, so 'Click' is an
    // unknown command.
    while (cut < line.size() && !blank(line[cut]))
        ++cut;
    const std::string name = line.substr(0, cut);
    const LineParser p(number, name, trimmed(line.substr(cut)));

    ScriptCommand c;
    c.line = number;
    using Kind = ScriptCommand::Kind;
    if (name == "wait") {
        c.kind = Kind::Wait;
        c.seconds = p.seconds(p.exactly(1, "a number of seconds, as in 'wait 1.5'")[0]);
    } else if (name == "click") {
        c.kind = Kind::Click;
        c.path = p.restAs("the path of a widget, as in 'click MainMenu/MenuCanvas/PlayButton'");
    } else if (name == "click-text") {
        c.kind = Kind::ClickText;
        c.text = p.restAs("the label of a widget, as in 'click-text Play'");
    } else if (name == "tap") {
        c.kind = Kind::Tap;
        const auto w = p.exactly(2, "X Y on the 1280x720 canvas");
        c.from = p.point(w[0], w[1]);
    } else if (name == "drag") {
        c.kind = Kind::Drag;
        const auto w = p.exactly(5, "X1 Y1 X2 Y2 SECONDS");
        c.from = p.point(w[0], w[1]);
        c.to = p.point(w[2], w[3]);
        c.seconds = p.seconds(w[4]);
    } else if (name == "key") {
        c.kind = Kind::Key;
        // rawRest has refused an empty rest, so w[0] exists. A key name with a space in it needs
        // quotes, as in 'key "Keypad 1" down'.
        const auto w = words(p.rawRest("a key name, as in 'key Left' or 'key Left down'"));
        if (w.size() > 2) p.fail("key takes a key name and at most one of down, up");
        const auto key = keyNamed(w[0]);
        if (!key) p.fail("key: '" + w[0] + "' is not a key of the game (keys: " + keyNames + ")");
        c.text = w[0];
        c.key = *key;
        if (w.size() == 2) {
            if (w[1] == "down")
                c.keyAction = ScriptCommand::KeyAction::Down;
            else if (w[1] == "up")
                c.keyAction = ScriptCommand::KeyAction::Up;
            else
                p.fail("key: after the key comes down or up, not '" + w[1] + "'");
        }
    } else if (name == "type") {
        c.kind = Kind::Type;
        c.text = p.restAs("the text to type");
    } else if (name == "expect") {
        c.kind = Kind::Expect;
        c.path = p.restAs("the path of a widget");
    } else if (name == "expect-text") {
        c.kind = Kind::ExpectText;
        auto [path, rest] = firstWord(p.rawRest("a widget's path and the text it shows"));
        // Checked before the quotes come off: a written "" is still two characters here and
        // becomes the empty text below, while nothing at all is an error.
        if (rest.empty()) p.fail("expect-text needs the text after the path (\"\" for none)");
        c.path = path;
        c.text = unquoted(rest);
    } else if (name == "shot") {
        c.kind = Kind::Shot;
        c.path = p.restAs("a FILE.png to save the picture in");
        // A path under four characters has no ending to cut off, so ext stays empty and the check
        // below refuses it. Case does not matter there: .PNG passes.
        const std::string ext = c.path.size() >= 4 ? c.path.substr(c.path.size() - 4) : "";
        if (!sameLetters(ext, ".png")) p.fail("shot: '" + c.path + "' is not a .png file");
    } else if (name == "list") {
        c.kind = Kind::List;
        p.noArguments();
    } else if (name == "autoplay") {
        c.kind = Kind::Autoplay;
        p.noArguments();
    } else {
        p.fail("unknown command '" + name + "' (commands: " + commandNames + ")");
    }
    return c;
}

std::vector<ScriptCommand> ScriptParser::parse(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string line;
    // Blank lines and comments count too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // Written on any system: a byte-order mark and Windows line ends are not part of the commands.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto command = parseLine(line, number)) commands.push_back(std::move(*command));
    }
    return commands;
}
