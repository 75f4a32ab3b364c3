#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class Backdrop;
class GameObject;

// Shows the scenery of the chapter being played.
class BackgroundControl : public Behaviour {
  public:
    // The scenery of each chapter; set by the builder.
    struct Parts {
        std::vector<GameObject*> bg1;
        std::vector<GameObject*> bg2;
        // The layers drawn behind the level, filled with the chapter's backdrop.
        Backdrop* backdrop = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void awake() override;

  private:
    Parts parts_;
};
