#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class GameObject;

// Shows the scenery of the chapter being played.
class BackgroundControl : public Behaviour {
  public:
    // The scenery of each chapter; set by the builder.
    struct Parts {
        std::vector<GameObject*> bg1;
        std::vector<GameObject*> bg2;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void awake() override;

  private:
    Parts parts_;
};
