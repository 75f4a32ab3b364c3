#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Button;
class Text;

// The settings' list of actions and their keys: a row pressed waits for the next key (Escape cancels), a
// taken key swaps with the action that had it, Defaults puts every key back. Bound keys are kept at once.
class KeysPanel : public Behaviour {
  public:
    struct Row {
        std::string action;
        Button* button = nullptr;
        Text* key = nullptr;
    };
    struct Parts {
        std::vector<Row> rows;
        Button* defaults = nullptr;
        Button* close = nullptr;
    };

    void wire(Parts parts);
    void onDisable() override;

    // "Press a key..." on the row waiting for one.
    static constexpr const char* waitingText = "Press a key...";

  private:
    void showKeys();

    Parts parts_;
    Connection changed_;
};
