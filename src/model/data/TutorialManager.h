#pragma once

// The menu tours. Only the running flag exists so far: skill upgrades are ignored while a tour runs.
class TutorialManager {
  public:
    static bool isTutorialing() { return tutorialing_; }
    static void setTutorialing(bool running) { tutorialing_ = running; }

  private:
    static inline bool tutorialing_ = false;
};
