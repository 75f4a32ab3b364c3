#include "play/level/MoveController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRaycaster.h"
#include "play/level/HeroControls.h"

bool MoveController::isBtnLeftClick_ = false;

void MoveController::update() {
    auto* area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    const bool down = Input::getPointerDown();
    // Where the pointer is matters only to a press, or to a press that began on the pad: most frames
    // have neither, and placing the area on the canvas costs a walk up its parents.
    if (!down && !padPress_) return;
    const Vec3 p = Input::pointerPosition();
    bool over = area->contains({p.x, p.y});
    if (over) {
        // Not through what is drawn over the area (a popup, the tutorial's dimming panel).
        const UIRaycaster::Hit hit = UIRaycaster::raycast({p.x, p.y});
        over = !hit || hit.target() == &gameObject() || hit.target()->transform().isChildOf(transform()) ||
               (parts_.circleSprite && hit.target() == parts_.circleSprite);
    }
    if (down) {
        // Either area may be where the finger went down; a press that starts on nothing may drag onto the
        // pad as well, one that starts on another control never does.
        padPress_ = over || !UIRaycaster::raycast({p.x, p.y}) ||
                    UIRaycaster::handlerAt<MoveController>({p.x, p.y}) != nullptr;
        entered_ = false;
        wasOver_ = false;
    }
    if (!padPress_) return;
    const bool held = Input::getPointer();
    // Pressed here, or slid in from elsewhere while held: walk this way.
    if (over && (down || (held && !wasOver_))) {
        entered_ = true;
        onPointerEnter();
    }
    if (held && over) onPointerOver(p.x);
    wasOver_ = held && over;
    if (Input::getPointerUp() || !held) {
        // Only the area the finger walked through last stops the hero, so a release stops it once.
        const bool last = entered_ && isBtnLeftClick_ == parts_.isButtonLeft;
        padPress_ = false;
        entered_ = false;
        wasOver_ = false;
        if (last) onPointerUp();
    }
}

void MoveController::onDisable() {
    padPress_ = false;
    entered_ = false;
    wasOver_ = false;
}

void MoveController::onPointerEnter() {
    if (!parts_.controls) return;
    if (parts_.isButtonLeft) {
        parts_.controls->moveLeft();
        isBtnLeftClick_ = true;
    } else {
        parts_.controls->moveRight();
        isBtnLeftClick_ = false;
    }
}

void MoveController::onPointerOver(float pointerX) {
    if (!parts_.circleSprite) return;
    auto* area = gameObject().getComponent<RectTransform>();
    auto* knob = parts_.circleSprite->getComponent<RectTransform>();
    if (!area || !knob) return;
    // The knob follows the finger along x, never further than half the area's width from its rest.
    const Transform* rest = parts_.circleSprite->transform().parent();
    const float restX = rest ? RectTransform::rectOf(rest->gameObject()).center().x : area->rect().center().x;
    const float limit = btnCircleDistance * area->rect().width;
    const float offset = std::clamp(pointerX - restX, -limit, limit);
    knob->setAnchoredPosition({offset, 0.0f});
}

void MoveController::onPointerUp() {
    if (parts_.controls) parts_.controls->idle();
    onUp();
}

void MoveController::onUp() {
    if (!parts_.circleSprite) return;
    if (auto* knob = parts_.circleSprite->getComponent<RectTransform>())
        knob->setAnchoredPosition({0.0f, 0.0f});
}
