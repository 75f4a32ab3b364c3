#pragma once
#include "platform/core/Behaviour.h"

class GameObject;
class Text;

// The developer panel of the level scene; for now it only carries the loaded level's description.
class PopupInfo : public Behaviour {
  public:
    static PopupInfo* ins;

    Text* txtAllEnemies = nullptr;
    GameObject* groupAllEnemies = nullptr;

    PopupInfo();
    ~PopupInfo() override;

    // Hides the panel and lets the game run again at full volume.
    void resume();
};
