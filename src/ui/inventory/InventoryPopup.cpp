/*
 * Opens and closes a window by its parent object, and lets show() interrupt a close that is still
 * running.
 */
#include "ui/inventory/InventoryPopup.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void InventoryPopup::show() {
    // Read before the parent is activated; afterwards the answer would no longer tell a reopening
    // from a first opening.
    const bool wasOpen = isShowing();
    cancelClose();
    if (frame().parent) frame().parent->setActive(true);
    if (wasOpen && frame().animator) frame().animator->play("popupOpen");
}

bool InventoryPopup::isShowing() const {
    return frame().parent && frame().parent->activeInHierarchy();
}

void InventoryPopup::close() {
    if (isShowing() && isActiveAndEnabled()) onClose();
}
