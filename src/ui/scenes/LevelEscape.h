#pragma once
#include "platform/core/Behaviour.h"

class GameManager;

// Escape in a level: it closes the window on top exactly as that window's close button does (the pause's
// Resume, the result's Home, a message's OK, a tutorial page's tap), one window a press; with no window
// up it opens the pause, as the pause button does, until the level has ended.
class LevelEscape : public Behaviour {
  public:
    explicit LevelEscape(GameManager* level = nullptr) : level_(level) {}
    void update() override;

  private:
    GameManager* level_;
};
