#pragma once
#include "platform/core/Behaviour.h"

// Opens the main menu once the first scene's objects have started.
class StartSceneLoader : public Behaviour {
  public:
    void update() override;

  private:
    bool requested_ = false;
};
