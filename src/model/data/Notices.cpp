/*
 * Delivers notices through one signal shared by the whole process.
 */
#include "model/data/Notices.h"

Signal<const Notice&>& Notices::posted() {
    static Signal<const Notice&> signal;
    return signal;
}

bool Notices::post(const Notice& notice) {
    Signal<const Notice&>& signal = posted();
    // Nothing is queued: a notice without a listener is dropped, and false tells the poster.
    if (signal.listenerCount() == 0) return false;
    signal.emit(notice);
    return true;
}
