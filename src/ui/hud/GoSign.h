#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class GameObject;
class Text;

// "GO →" at the right of the level screen while the way on is open, so an empty field never leaves the
// player waiting; it hides when the next turn begins or the level ends. It pulses on game time.
class GoSign : public Behaviour {
  public:
    static constexpr const char* text = "GO \u2192";

    GoSign();

    bool shown() const;
    void update() override;

    // The sign on the level's HUD canvas, hidden until the way opens.
    static GoSign& build(GameObject& canvas);

  private:
    void show(bool on);

    Text* label_ = nullptr;
    bool wayOpen_ = false;
    std::vector<Connection> listeners_;
};
