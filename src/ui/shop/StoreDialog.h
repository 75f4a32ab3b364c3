#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class Text;

// The simulated store's own sheet: while a purchase waits for the player's answer it asks
// "Buy <offer> for $4.99?" with Confirm and Cancel, above everything else of the scene.
class StoreDialog : public Behaviour {
  public:
    struct Parts {
        GameObject* panel = nullptr;
        Text* message = nullptr;
        Button* btnConfirm = nullptr;
        Button* btnCancel = nullptr;
    };
    void wire(const Parts& parts);

    // "Buy Bag of Ruby for $5.99?"
    static std::string question(const std::string& productId);

    void update() override;

    // Its own canvas over the scene's popups; always active, the panel shows while a purchase waits.
    static StoreDialog& build();

  private:
    Parts parts_;
    std::string shown_;
};
