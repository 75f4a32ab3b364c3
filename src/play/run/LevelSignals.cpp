/*
 * Hands every caller the same signal set, made on first use.
 */
#include "play/run/LevelSignals.h"

LevelSignals& LevelSignals::get() {
    static LevelSignals signals;
    return signals;
}
