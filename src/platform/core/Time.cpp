/*
 * Keeps the frame clock in static fields: `beginFrame` steps both totals, applying the scale to
 * game time only.
 */
#include "platform/core/Time.h"

float Time::deltaTime_ = 0.0f;
float Time::unscaledDeltaTime_ = 0.0f;
float Time::timeScale_ = 1.0f;
double Time::time_ = 0.0;
double Time::unscaledTime_ = 0.0;
uint64_t Time::frameCount_ = 0;

void Time::setTimeScale(float scale) {
    // The comparison is false for NaN too, so NaN also becomes 0.
    timeScale_ = scale > 0.0f ? scale : 0.0f;
}

void Time::reset() {
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    frameCount_ = 0;
}

void Time::beginFrame(float unscaledDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    // At scale 0.5, a frame of 0.02 adds 0.01.
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta;
}
