#pragma once
#include <functional>
#include <vector>

// The game's process-wide statics, reset whenever an engine is created so each run (and each test) starts
// clean.
class GameStatics {
  public:
    static void resetAll();
    // The same, as engine reset hooks.
    static std::vector<std::function<void()>> resetHooks() { return {&GameStatics::resetAll}; }
};
