#pragma once
#include <memory>
#include <string>

#include "app/ScriptCommand.h"
#include "app/WidgetInspector.h"

class FrameShooter;
class ScriptHost;

// Carries out script commands on a running game the way a person would: the pointer goes down and up
// over frames through the same input path as a mouse, keys and text go in as a keyboard's do, and only
// the script's own frames move the game.
class ScriptPlayer {
  public:
    // Frames a level may run under autoplay before the script gives up on it: 15 minutes of game time.
    static constexpr int autoplayFrameLimit = 60 * 60 * 15;

    explicit ScriptPlayer(ScriptHost& host);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Runs one command; a ScriptError saying why when it fails. `list` and `autoplay` print on stdout.
    void play(const ScriptCommand& command);
    // Fixed frames; stops early once the game has ended.
    void frames(int count);

  private:
    void needGame() const;
    void click(const std::string& path);
    void clickText(const std::string& label);
    void press(const WidgetInspector::Widget& widget, const std::string& what);
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to, float seconds);
    void key(const ScriptCommand& command);
    void type(const std::string& text);
    WidgetInspector::Widget expectVisible(const std::string& path, const std::string& what);
    void expectText(const std::string& path, const std::string& text);
    void shot(const std::string& file);
    void list();
    void autoplay();

    ScriptHost& host_;
    std::unique_ptr<FrameShooter> shooter_;
};
