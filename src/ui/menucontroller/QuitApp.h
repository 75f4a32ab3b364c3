#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class GameObject;
class Text;

// The quit dialog of the back key: it asks for a rating while the player has not rated, and only says
// goodbye once they have. Its Quit ends the application.
class QuitApp : public Behaviour {
  public:
    static constexpr const char* rateString = "Have fun?If you like our game, please rate us";
    static constexpr const char* quitString = "See you again !";

    struct Parts {
        Text* messageTxt = nullptr;
        std::vector<GameObject*> rateObjs; // shown while the player has not rated
        std::vector<GameObject*> quitObjs; // shown once the player has rated
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // The variant by the player record's rating flag, each time the dialog is shown.
    void onEnable() override;
    // The rating popup in place of the dialog.
    void rate();
    // Ends the application.
    void quit();
    void cancel();

  private:
    Parts parts_;
};
