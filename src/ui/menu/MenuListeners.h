#pragma once

// Connects the menu's badges and sounds to what the records announce. Once per process: the listeners
// look the current badge up on each announcement, so they serve every engine and scene that follows.
class MenuListeners {
  public:
    static void connectOnce();
};
