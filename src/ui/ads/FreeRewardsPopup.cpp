/*
 * Treats the frame's parent object being active as the popup being open.
 */
#include "ui/ads/FreeRewardsPopup.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void FreeRewardsPopup::open() {
    const bool wasOpen = isShowing();
    cancelClose();
    if (frame().parent) frame().parent->setActive(true);
    // An already active frame may be mid-close, so the opening animation is replayed.
    if (wasOpen && frame().animator) frame().animator->play("popupOpen");
}

void FreeRewardsPopup::close() {
    if (isShowing() && isActiveAndEnabled()) onClose();
}

bool FreeRewardsPopup::isShowing() const {
    return frame().parent && frame().parent->activeInHierarchy();
}
