#pragma once
#include "model/enemies/EnemiesDefine.h"
#include "platform/core/Behaviour.h"

// Development aid: logs the enemy table it holds as JSON text when started.
class EnemiesListJson : public Behaviour {
  public:
    EnemiesDefine listEnemies;

    void start() override;
};
