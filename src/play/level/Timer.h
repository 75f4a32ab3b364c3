#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Color.h"

class Animator;
class GameManager;
class GameObject;
class Text;

// The level clock: counts down once a second in game time, turns red and blinks from 30 s, shows the
// warning from 15 s, and ends the level at 0.
class Timer : public Behaviour {
  public:
    // The clock's text, its blink, the warning and the level it ends; set by the builder.
    struct Parts {
        Text* txtTime = nullptr;
        Animator* _animator = nullptr;
        GameObject* timeOut = nullptr;
        GameManager* _gamemanager = nullptr;
        Color lengthTime = Color::white();
        Color shortTime = Color::red();
    };

    static Timer* current() { return current_; }

    static constexpr int timeStart = 180;
    // The tutorial level's enemies in play take this once a second from 15 s left.
    static constexpr int tutorialKillHit = 100000;

    Timer();
    ~Timer() override;

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void startTimeCountDown() { startTimeCountDown(timeStart); }
    void startTimeCountDown(int n);
    void endTimeCountDown();
    int getTimeRemaining() const { return timeCount_; }
    void timeCountDown();
    // "2: 5" for 125 s: no leading zeros.
    static std::string clockText(int minute, int seconds);
    bool isRunning() const { return running_; }

  private:
    Parts parts_;
    int timeCount_ = 0;
    bool setColor_ = true;
    bool imgTimeOutActive_ = true;
    bool running_ = false;

    static Timer* current_;
};
