/*
 * Derives loading progress from counted frames: 2 of 3 give 0.6.
 */
#include "platform/core/AsyncOperation.h"

float AsyncOperation::progress() const {
    if (done_) return 1.0f;
    return 0.9f * static_cast<float>(framesLoaded_) / static_cast<float>(loadingFrames);
}
