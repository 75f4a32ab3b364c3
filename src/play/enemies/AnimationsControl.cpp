/*
 * Switches off its own object or an animator, which is either set beforehand or looked up at
 * start.
 */
#include "play/enemies/AnimationsControl.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void AnimationsControl::start() {
    if (getComponentAnimator) animator = gameObject().getComponent<Animator>();
}

void AnimationsControl::disableObj() {
    gameObject().setActive(false);
}

void AnimationsControl::disableAnimator() {
    if (animator) animator->setEnabled(false);
}
