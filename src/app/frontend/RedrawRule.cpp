/*
 * Compares each frame with the one before it, painted or not; after 59 skips in a row, 59 + 1
 * reaches maxSkipped and forces a paint.
 */
#include "app/frontend/RedrawRule.h"

bool RedrawRule::shouldPaint(const Frame& frame) {
    const bool paint =
        frame.events || frame.moving || !last_ || *last_ != frame.fingerprint || skipped_ + 1 >= maxSkipped;
    last_ = frame.fingerprint;
    skipped_ = paint ? 0 : skipped_ + 1;
    return paint;
}
