/*
 * Closes a plain panel by hiding its parent object: with a "Hide" state the animation plays first
 * and its end callback does the hiding, without one the parent is hidden at once.
 */
#include "ui/popups/PopupController.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void PopupController::start() {
    takeParts();
}

void PopupController::takeParts() {
    animator_ = gameObject().getComponent<Animator>();
    const Transform* parent = transform().parent();
    // A panel without a parent is its own father, so father_ is set after this call.
    father_ = parent ? &parent->gameObject() : &gameObject();
}

void PopupController::disable() {
    // Closed in the frame it was shown, before it started.
    if (father_ == nullptr) takeParts();
    if (animator_ && animator_->hasState("Hide")) {
        animator_->setEndCallback("Hide", [this] { disablePanel(); });
        animator_->play("Hide");
    } else {
        disablePanel();
    }
}

void PopupController::disablePanel() {
    if (father_ == nullptr) takeParts();
    father_->setActive(false);
}
