#pragma once
#include "platform/core/Behaviour.h"

class Text;

// The player's ruby as a number, kept current while shown (a screen without the menu's counters).
class RubyBalance : public Behaviour {
  public:
    void wire(Text* text) { text_ = text; }
    void onEnable() override { update(); }
    void update() override;

  private:
    Text* text_ = nullptr;
    int shown_ = -1;
};
