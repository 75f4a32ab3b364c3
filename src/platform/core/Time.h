#pragma once
#include <cstdint>

// Frame time. Game time is scaled by timeScale (0 pauses it); unscaled time is the time the frames took.
// The engine steps it; a new engine starts it again at zero.
class Time {
  public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    // Totals kept in double so long sessions do not lose the small steps.
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    // Takes effect from the next frame; negative values are treated as 0.
    static void setTimeScale(float scale);
    // Frames stepped so far; 0 before the first.
    static uint64_t frameCount() { return frameCount_; }

  private:
    friend class Engine;
    static void reset();
    static void beginFrame(float unscaledDelta);

    static float deltaTime_;
    static float unscaledDeltaTime_;
    static float timeScale_;
    static double time_;
    static double unscaledTime_;
    static uint64_t frameCount_;
};
