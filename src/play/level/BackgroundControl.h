#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class GameObject;

// Shows the scenery of the chapter being played.
class BackgroundControl : public Behaviour {
  public:
    std::vector<GameObject*> bg1;
    std::vector<GameObject*> bg2;

    void awake() override;
};
