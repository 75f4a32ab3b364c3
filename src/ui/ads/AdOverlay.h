#pragma once
#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class Image;
class Text;

// How the simulated ad services look to the player: while an ad plays, a full-screen overlay above
// everything with a countdown and a close button (a video closed early pays nothing); while a banner is
// shown, a strip at the bottom of the screen. It only draws what the services hold.
class AdOverlay : public Behaviour {
  public:
    static constexpr const char* closeHint = "Closing now gives no reward";
    static constexpr const char* interHint = "You may close it at any time";

    struct Parts {
        GameObject* ad = nullptr; // the full-screen part
        Text* kind = nullptr;
        Text* countdown = nullptr;
        Image* progress = nullptr;
        Text* hint = nullptr;
        Button* close = nullptr;
        GameObject* banner = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // After the services have stepped and every screen has updated, so a shot shows this frame's ad.
    void lateUpdate() override;
    // The player closes the ad that plays.
    void closeAd();

    // The overlay's own root canvas in the scene being built, drawn and pressed above all of the scene's.
    static AdOverlay& build();

  private:
    void refresh();

    Parts parts_;
};
