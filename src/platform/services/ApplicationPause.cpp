/*
 * Holds the pause state and emits a signal when a report differs from it.
 */
#include "platform/services/ApplicationPause.h"

bool ApplicationPause::paused_ = false;

Signal<bool>& ApplicationPause::changed() {
    static Signal<bool> signal;
    return signal;
}

void ApplicationPause::report(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    changed().emit(paused);
}
