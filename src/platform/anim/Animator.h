#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

// A state animator: plays one authored state at a time for its length, advanced in the Animation stage
// while active and enabled (a disabled animator holds its state and time). Game time by default; with
// unscaledTime it runs on real time, for screens shown while the game is paused.
// At the end of a state its end callback runs, if one is set: once for a state that does not loop
// (it then holds at its end), at every pass for one that loops.
class Animator : public Behaviour {
  public:
    struct State {
        std::string name;
        float length = 0.0f; // seconds
        bool loop = false;
    };

    Animator() = default;
    // The first state is the one it starts in.
    explicit Animator(std::vector<State> states);

    void setStates(std::vector<State> states);
    bool hasState(const std::string& state) const;
    // Starts the state from its beginning, also when it is the current one. An unknown state is logged
    // as a warning and changes nothing (false).
    bool play(const std::string& state);
    // Replaces the state's end callback; an empty function removes it.
    void setEndCallback(const std::string& state, std::function<void()> callback);

    // Empty when it has no states.
    const std::string& currentState() const { return current_; }
    float currentTime() const { return time_; }
    // The current state does not loop and has reached its end.
    bool isComplete() const { return complete_; }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool on) { unscaledTime_ = on; }

    // The Animation stage's step.
    void advance(float dt, float unscaledDt);

    void onEnable() override;
    void onDisable() override;

  private:
    const State* find(const std::string& name) const;

    float speed_ = 1.0f;
    bool unscaledTime_ = false;
    std::vector<State> states_;
    std::map<std::string, std::function<void()>> endCallbacks_;
    std::string current_;
    float time_ = 0.0f;
    bool complete_ = false;
    unsigned serial_ = 0;
};
