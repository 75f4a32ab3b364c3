/*
 * Switches off the Animator on its own object, if there is one.
 */
#include "play/level/AnimationEventObj.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void AnimationEventObj::disableAnimator() {
    if (Animator* animator = gameObject().getComponent<Animator>()) animator->setEnabled(false);
}
