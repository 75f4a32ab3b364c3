/*
 * Hands out one shared LevelSignals, built on the first call.
 */
#include "play/level/LevelSignals.h"

LevelSignals& LevelSignals::get() {
    static LevelSignals signals;
    return signals;
}
