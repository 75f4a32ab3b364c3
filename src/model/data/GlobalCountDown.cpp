/*
 * Passes on the UTC clock, so the time zone does not affect the spacing.
 */
#include "model/data/GlobalCountDown.h"

#include "platform/core/Clock.h"

int64_t GlobalCountDown::currentTimeMillis() {
    return Clock::utcMillis();
}
