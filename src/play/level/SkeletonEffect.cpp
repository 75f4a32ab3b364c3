/*
 * Ties an effect's visibility to its animation: awake listens for the closing event, playAnimation
 * starts the clip.
 */
#include "play/level/SkeletonEffect.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"

void SkeletonEffect::awake() {
    if (SkeletonAnimation* skeleton = gameObject().getComponent<SkeletonAnimation>()) {
        skeleton->onEvent = [this](const std::string& event) {
            if (event == doneEvent) gameObject().setActive(false);
        };
    }
}

// Leaves the object's active state alone: a hidden effect must be activated separately.
void SkeletonEffect::playAnimation(bool loop) {
    if (SkeletonAnimation* skeleton = gameObject().getComponent<SkeletonAnimation>())
        skeleton->play(animationName, loop);
}
