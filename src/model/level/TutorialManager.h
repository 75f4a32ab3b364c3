#pragma once

// The menu tours. Only the running flag exists so far: skill upgrades are ignored while a tour runs.
class TutorialManager {
  public:
    static inline bool isTutorialing = false;
};
