#include "ui/ads/MyVideoNotReady.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

Current<MyVideoNotReady> MyVideoNotReady::current_;

void MyVideoNotReady::awake() {
    current_.set(this);
    if (frame().parent) frame().parent->setActive(false);
}

void MyVideoNotReady::onDestroy() {
    current_.clear(this);
}

void MyVideoNotReady::SetActive() {
    const bool wasOpen = isShowing();
    cancelClose();
    if (frame().parent) frame().parent->setActive(true);
    // Asked again while it was closing: open it again rather than leave it at the end of "popupClose".
    if (wasOpen && frame().animator) frame().animator->play("popupOpen");
}

void MyVideoNotReady::close() {
    if (isShowing() && isActiveAndEnabled()) onClose();
}

bool MyVideoNotReady::isShowing() const {
    return frame().parent && frame().parent->activeInHierarchy();
}
