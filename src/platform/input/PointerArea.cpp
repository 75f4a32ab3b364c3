/*
 * Turns the pointer's per-frame state into enter, over, release and exit callbacks for one
 * rectangle. `update` compares the current state with `touching_` and `pressBegan_`, which carry
 * the press from frame to frame until it ends or `onDisable` drops it.
 */
#include "platform/input/PointerArea.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"

bool PointerArea::contains(const Vec3& point) const {
    float left = rect_.x;
    float bottom = rect_.y;
    if (space_ == Space::World) {
        const Vec3 origin = transform().position();
        left += origin.x;
        bottom += origin.y;
    }
    return point.x >= left && point.x <= left + rect_.width && point.y >= bottom &&
           point.y <= bottom + rect_.height;
}

void PointerArea::fire(const std::function<void()>& callback) {
    if (!callback) return;
    const std::function<void()> copy = callback; // it may replace itself
    copy();
}

void PointerArea::update() {
    const bool inside =
        contains(space_ == Space::World ? Input::pointerWorldPosition() : Input::pointerPosition());
    const bool held = Input::getPointer();
    const bool down = Input::getPointerDown();
    // `down` covers a press and release within one frame, when `held` is already false: enter,
    // over, release and exit then all fire in this update.
    const bool touching = inside && (held || down);
    if (down && inside) pressBegan_ = true;

    if (touching && !touching_) {
        touching_ = true;
        fire(listeners_.onPointerEnter);
    }
    // Asked again before each later callback, since an earlier one may have disabled the area.
    if (touching && isActiveAndEnabled()) fire(listeners_.onPointerOver);
    if (Input::getPointerUp() && pressBegan_ && isActiveAndEnabled()) {
        pressBegan_ = false;
        fire(listeners_.onPointerRelease);
    }
    if (touching_ && !(touching && held) && isActiveAndEnabled()) {
        touching_ = false;
        fire(listeners_.onPointerExit);
    }
}

void PointerArea::onDisable() {
    touching_ = false;
    pressBegan_ = false;
}
