#include "ui/inventory/InventoryPopup.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void InventoryPopup::show() {
    const bool wasOpen = isShowing();
    cancelClose();
    if (parent) parent->setActive(true);
    if (wasOpen && _animator) _animator->play("popupOpen");
}

bool InventoryPopup::isShowing() const {
    return parent && parent->activeInHierarchy();
}

void InventoryPopup::close() {
    if (isShowing() && isActiveAndEnabled()) onClose();
}
