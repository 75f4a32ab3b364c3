/*
 * Carries out one parsed command at a time by driving the host's input and stepping its frames.
 * play sends each command to its method; those that name a widget look it up through
 * WidgetInspector, and click and click-text then share press. Input is put in first and a frame is
 * run after it, since the game reacts only when it is stepped. A command that cannot be done
 * throws a ScriptError without a line number, which the caller of play has to supply. Between
 * commands the player itself keeps just the host and the picture taker.
 */
#include "app/ScriptPlayer.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "app/FrameShooter.h"
#include "app/ScriptError.h"
#include "app/ScriptHost.h"
#include "app/frontend/InputRouter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "play/level/GameManager.h"
#include "ui/autopilot/AutoPilot.h"

namespace {

using Widget = WidgetInspector::Widget;

// Rounds to the nearest frame: 1.5 s is 90 frames at 1/60 s each, and 0.005 s (0.3 of a frame) is
// none.
int framesFor(float seconds) {
    return static_cast<int>(std::lround(seconds / Engine::fixedDeltaTime));
}

std::string clickableNow() {
    std::string paths;
    for (const Widget& w : WidgetInspector::visible())
        if (w.clickable()) paths += (paths.empty() ? "" : ", ") + w.path();
    return paths.empty() ? "nothing is clickable now" : "clickable now: " + paths;
}

std::string labelsNow() {
    std::string labels;
    for (const Widget& w : WidgetInspector::visible())
        if (w.clickable() && !w.text().empty()) labels += (labels.empty() ? "'" : ", '") + w.text() + "'";
    return labels.empty() ? "no clickable widget shows a label now" : "labels shown: " + labels;
}

// Meant for a widget whose clickable() is false. The checks go from the widget itself outwards, so
// a disabled button that is also covered is reported as not interactable.
std::string whyNotClickable(const Widget& w) {
    if (!w.control())
        return "it is " + std::string(w.kind() == "Image" ? "an " : "a ") + w.kind() +
               ", which takes no presses";
    if (!w.usable()) return "it is not interactable";
    const GameObject* cover = WidgetInspector::pressedAt(w.pressPoint());
    if (!cover) return "no part of it takes presses";
    return "it is covered by " + WidgetInspector::pathOf(*cover);
}

// A label matches the whole joined text or one of its parts: a button showing Play and 10 answers
// to 'Play', '10' and 'Play 10'. Parts are escaped before comparing because text() already is, so
// a line break is written as \n in the script in both cases.
bool shows(const Widget& w, const std::string& label) {
    if (w.text() == label) return true;
    for (const std::string& t : w.texts())
        if (WidgetInspector::escaped(t) == label) return true;
    return false;
}

} // namespace

ScriptPlayer::ScriptPlayer(ScriptHost& host) : host_(host) {
}

// Defined here, where FrameShooter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ScriptPlayer::~ScriptPlayer() = default;

void ScriptPlayer::frames(int count) {
    for (int i = 0; i < count && !host_.ended(); ++i)
        host_.step();
}

// Called first by wait, the pointer and key commands, type and autoplay. Without it they would go
// on quietly, as frames runs nothing once the game has ended.
void ScriptPlayer::needGame() const {
    if (host_.ended()) throw ScriptError("the game has ended (the window was closed or the game quit)");
}

void ScriptPlayer::play(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::Wait:
        needGame();
        frames(framesFor(c.seconds));
        break;
    case Kind::Click:
        click(c.path);
        break;
    case Kind::ClickText:
        clickText(c.text);
        break;
    case Kind::Tap:
        tap(c.from);
        break;
    case Kind::Drag:
        drag(c.from, c.to, c.seconds);
        break;
    case Kind::Key:
        key(c);
        break;
    case Kind::Type:
        type(c.text);
        break;
    case Kind::Expect:
        expectVisible(c.path, "expect");
        break;
    case Kind::ExpectText:
        expectText(c.path, c.text);
        break;
    case Kind::Shot:
        shot(c.path);
        break;
    case Kind::List:
        list();
        break;
    case Kind::Autoplay:
        autoplay();
        break;
    }
}

void ScriptPlayer::click(const std::string& path) {
    needGame();
    // Throws every time, so the lines after each check can rely on it having passed. The widgets
    // that could be clicked instead are added to the message.
    auto fail = [&](const std::string& why) {
        throw ScriptError("click " + path + ": " + why + "; " + clickableNow());
    };
    GameObject* obj = WidgetInspector::find(path);
    if (!obj) fail("no such widget (" + WidgetInspector::missingPart(path) + ")");
    const std::optional<Widget> w = WidgetInspector::visibleWidget(*obj);
    if (!w) fail(WidgetInspector::whyNotVisible(*obj));
    if (!w->clickable()) fail(whyNotClickable(*w));
    press(*w, "click " + path);
}

void ScriptPlayer::clickText(const std::string& label) {
    needGame();
    std::vector<Widget> showing, clickable;
    for (Widget& w : WidgetInspector::visible()) {
        if (!w.control() || !shows(w, label)) continue;
        // Copied here before the next line moves w away; the other way round an emptied widget
        // would be stored.
        if (w.clickable()) clickable.push_back(w);
        showing.push_back(std::move(w));
    }
    const std::string what = "click-text " + label;
    if (showing.empty())
        throw ScriptError(what + ": no visible control shows '" + label + "'; " + labelsNow());
    if (clickable.empty())
        throw ScriptError(what + ": '" + label + "' is on " + showing.front().path() + ", but " +
                          whyNotClickable(showing.front()));
    // Two matches are an error rather than a pick of the first, because draw order would then
    // decide which one is pressed.
    if (clickable.size() > 1) {
        std::string paths;
        for (const Widget& w : clickable)
            paths += (paths.empty() ? "" : ", ") + w.path();
        throw ScriptError(what + ": " + std::to_string(clickable.size()) + " clickable widgets show '" +
                          label + "': " + paths + "; click one by its path");
    }
    press(clickable.front(), what);
}

void ScriptPlayer::press(const Widget& w, const std::string& what) {
    InputRouter& in = host_.input();
    const Vec2 p = w.pressPoint();
    const std::weak_ptr<const void> alive = w.object()->lifeToken();
    in.pointerMove(p);
    in.pointerDown(p);
    frames(1);
    // A button clicks only if the release lands on it too, as with a mouse.
    const bool clicks = w.object()->getComponent<Selectable>() != nullptr;
    const bool stillThere = !clicks || (!alive.expired() && WidgetInspector::reaches(*w.object(), p));
    const GameObject* under = WidgetInspector::pressedAt(p);
    // Taken as text before the release, since the frame after it may change or remove what lies
    // there.
    const std::string underPath = under ? WidgetInspector::pathOf(*under) : "nothing";
    in.pointerUp(p);
    frames(1);
    // Thrown only after the release has gone in, so a failed click does not leave the pointer held
    // down.
    if (!stillThere)
        throw ScriptError(what + ": by the release it was no longer under the pointer (" + underPath +
                          " was)");
}

// Presses whatever lies at the point, or nothing at all; unlike press it does not check what
// receives it. The frame between down and up lets the game see the pointer held.
void ScriptPlayer::tap(Vec2 at) {
    needGame();
    InputRouter& in = host_.input();
    in.pointerMove(at);
    in.pointerDown(at);
    frames(1);
    in.pointerUp(at);
    frames(1);
}

void ScriptPlayer::drag(Vec2 from, Vec2 to, float seconds) {
    needGame();
    InputRouter& in = host_.input();
    in.pointerMove(from);
    in.pointerDown(from);
    frames(1);
    // At least one step, so a drag of 0 seconds still moves before it is released. 0.5 s gives 30
    // moves, and with the frames for the press and the release the command takes 32 frames.
    const int steps = std::max(1, framesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        in.pointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        frames(1);
    }
    in.pointerUp(to);
    frames(1);
}

void ScriptPlayer::key(const ScriptCommand& c) {
    needGame();
    InputRouter& in = host_.input();
    using Action = ScriptCommand::KeyAction;
    // With neither down nor up given, both blocks run and the key is held for one frame. After
    // 'key Left down' it stays held over later commands until 'key Left up'.
    if (c.keyAction != Action::Up) {
        in.keyboard(c.key, true);
        frames(1);
    }
    if (c.keyAction != Action::Down) {
        in.keyboard(c.key, false);
        frames(1);
    }
}

void ScriptPlayer::type(const std::string& text) {
    needGame();
    InputField* field = InputField::focusedField();
    if (!field) throw ScriptError("type: no text field has the focus (click one first)");
    if (!field->isUsable())
        throw ScriptError("type: the focused field " + WidgetInspector::pathOf(field->gameObject()) +
                          " is not interactable");
    // Text goes straight to the focused field instead of through the InputRouter, which is why the
    // focus and the field's state are checked here.
    field->typeText(text);
    frames(1);
}

// Looks once and runs no frames, so a widget that needs time to appear wants a wait before it. The
// what argument is the command's name, for the start of the message.
Widget ScriptPlayer::expectVisible(const std::string& path, const std::string& what) {
    GameObject* obj = WidgetInspector::find(path);
    if (!obj)
        throw ScriptError(what + " " + path + ": no such widget (" + WidgetInspector::missingPart(path) +
                          ")");
    std::optional<Widget> w = WidgetInspector::visibleWidget(*obj);
    if (!w) throw ScriptError(what + " " + path + ": " + WidgetInspector::whyNotVisible(*obj));
    return *w;
}

void ScriptPlayer::expectText(const std::string& path, const std::string& text) {
    const Widget w = expectVisible(path, "expect-text");
    // Compares the whole text, parts joined by spaces and line breaks written as \n; a single part
    // is not enough here, unlike in click-text.
    if (w.text() != text)
        throw ScriptError("expect-text " + path + ": it shows '" + w.text() + "', not '" + text + "'");
}

void ScriptPlayer::shot(const std::string& file) {
    try {
        // Made at the first shot and kept for later ones, so a script without pictures never asks
        // the host for it. If making it fails, shooter_ stays null and a later shot would ask
        // again.
        if (!shooter_) shooter_ = host_.shooter();
        shooter_->shoot(file);
    } catch (const std::runtime_error& e) {
        throw ScriptError("shot " + file + ": " + e.what());
    }
}

void ScriptPlayer::list() {
    for (const Widget& w : WidgetInspector::visible())
        std::printf("%s\n", w.line().c_str());
    std::fflush(stdout);
}

void ScriptPlayer::autoplay() {
    needGame();
    if (!GameManager::current())
        throw ScriptError(
            "autoplay: no level is open (start one from the level map, then wait for it to load)");
    AutoPilot pilot;
    for (int frame = 0; frame < autoplayFrameLimit; ++frame) {
        // Asked before the ended check, so a result that is ready still counts if the game has
        // just ended. Any outcome but "error" is printed and lets the script go on.
        if (std::optional<AutoPilot::Result> result = pilot.beforeFrame()) {
            if (result->outcome == "error")
                throw ScriptError("autoplay: the level could not be played (" + result->reason + ")");
            std::printf("autoplay: %s\n", result->line().c_str());
            std::fflush(stdout);
            return;
        }
        // step does nothing once the game has ended, so without this the loop would idle through
        // the rest of its frames.
        if (host_.ended()) throw ScriptError("autoplay: the game ended before the level did");
        host_.step();
    }
    // The limit is 54000 frames, so the message says 900 s.
    throw ScriptError("autoplay: no result after " + std::to_string(autoplayFrameLimit / 60) + " s of play");
}
