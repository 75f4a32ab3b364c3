#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class Animator;
class Button;
class GameObject;
class Transform;

// The rating popup. The menu asks it when the player record allows; once the player has rated it keeps
// quiet unless asked from everywhere (the quit dialog). There is no store page to open here, so rating
// thanks the player and says so.
class RateUs : public Behaviour {
  public:
    static constexpr const char* askText = "Having fun? If you like our game, please rate us!";
    static constexpr const char* thanksText =
        "Thank you! This version of the game has no store page to open, so there is nothing more to do: "
        "we will not ask again.";

    // The rating popup of the loaded scene; set when it is made, cleared when it goes.
    static RateUs* current() { return current_.get(); }

    struct Parts {
        Animator* animator = nullptr; // "rateOpen", "rateClose" (its end hides the popup)
        GameObject* parent = nullptr; // shown while open
        GameObject* askGroup = nullptr;
        GameObject* thanksGroup = nullptr;
    };

    RateUs();
    ~RateUs() override;
    void wire(const Parts& parts) { parts_ = parts; }

    // Unless the player has rated.
    void onShow();
    void onShowEveryWhere();
    // Later: closes.
    void btnLater();
    // Rate: remembered in the player record (saved), then the thanks.
    void btnRate();
    bool isShowing() const;

    // Makes the popup under the given canvas (hidden), centred in the 1280x720 canvas.
    static GameObject& build(Transform& canvas);

  private:
    static Current<RateUs> current_;
    Parts parts_;
};
