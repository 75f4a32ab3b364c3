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
    static Timer* current() { return current_; }

    static constexpr int timeStart = 180;
    int timeCount = 0;
    Color lengthTime = Color::white();
    Color shortTime = Color::red();
    bool setColor = true;
    bool imgTimeOutActive = true;
    Text* txtTime = nullptr;
    int minute = 0;
    int seconds = 0;
    Animator* _animator = nullptr;
    GameManager* _gamemanager = nullptr;
    GameObject* timeOut = nullptr;

    // The tutorial level's enemies in play take this once a second from 15 s left.
    static constexpr int tutorialKillHit = 100000;

    Timer();
    ~Timer() override;

    void startTimeCountDown() { startTimeCountDown(timeStart); }
    void startTimeCountDown(int n);
    void endTimeCountDown();
    int getTimeRemaining() const { return timeCount; }
    void timeCountDown();
    // "2: 5" for 125 s: no leading zeros.
    static std::string clockText(int minute, int seconds);
    bool isRunning() const { return running_; }

  private:
    bool running_ = false;

  private:
    static Timer* current_;
};
