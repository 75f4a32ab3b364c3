/*
 * Writes the enemy table to the log once, when the component starts.
 */
#include "play/enemies/EnemiesListJson.h"

#include "platform/core/Log.h"
#include "platform/store/RecordJson.h"

void EnemiesListJson::start() {
    Log::info("_______ " + RecordJson::write(listEnemies));
}
