#include "play/level/TouchHold.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRaycaster.h"

void TouchHold::update() {
    auto* area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    const Vec3 p = Input::pointerPosition();
    if (!held_ && Input::getPointerDown() && area->contains({p.x, p.y})) {
        // Only when nothing is drawn over it (a popup, the tutorial's dimming panel).
        const UIRaycaster::Hit hit = UIRaycaster::raycast({p.x, p.y});
        if (hit && hit.target() != &gameObject() && !hit.target()->transform().isChildOf(transform())) return;
        held_ = true;
        if (parts_.onDown) parts_.onDown();
    } else if (held_ && (Input::getPointerUp() || !Input::getPointer())) {
        held_ = false;
        if (parts_.onUp) parts_.onUp();
    }
}

void TouchHold::onDisable() {
    // Hidden while held (a popup opened): the hold is over.
    if (held_) {
        held_ = false;
        if (parts_.onUp) parts_.onUp();
    }
}
