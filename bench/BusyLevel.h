#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.h"

class Enemy;
class GameManager;

// Level 2-20 on hard with a given number of enemies in play, spread over the first arena around the
// hero, forty coins in the air and the pet sweeping. Nobody dies, and every second keepBusy puts the
// crowd back in its spread, so each frame costs about the same however long it is measured.
class BusyLevel {
  public:
    explicit BusyLevel(int enemies);
    ~BusyLevel();
    Engine& engine() { return *engine_; }
    int inPlay() const;
    void keepBusy();

  private:
    void release(int count);
    std::unique_ptr<Engine> engine_;
    GameManager* gm_ = nullptr;
    std::vector<Enemy*> crowd_;
};
