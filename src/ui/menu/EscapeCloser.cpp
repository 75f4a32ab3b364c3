/*
 * Keeps a static list of enabled closers and clicks a button from it. mark() attaches the
 * component, onEnable() and onDisable() move it in and out of the list, and pressTop() walks from
 * the newest entry back.
 */
#include "ui/menu/EscapeCloser.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

std::vector<EscapeCloser*> EscapeCloser::shown_;

void EscapeCloser::mark(Button& button) {
    EscapeCloser* closer = button.gameObject().getComponent<EscapeCloser>();
    // A button marked twice keeps its one component.
    if (closer == nullptr) closer = &button.gameObject().addComponent<EscapeCloser>();
    closer->button_ = &button;
}

bool EscapeCloser::pressTop() {
    // A click may close windows and so change the list: the pick is made first.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        Button* button = (*it)->button_;
        if (button == nullptr || !button->isActiveAndEnabled()) continue;
        // Returning straight after the click matters: the click may change shown_ and invalidate
        // the iterator.
        button->click();
        return true;
    }
    return false;
}

void EscapeCloser::onEnable() {
    // Removing first prevents duplicates and moves the entry to the end: [A, B] becomes [B, A]
    // when A is enabled again.
    onDisable();
    shown_.push_back(this);
}

void EscapeCloser::onDisable() {
    shown_.erase(std::remove(shown_.begin(), shown_.end(), this), shown_.end());
}

void EscapeCloser::onDestroy() {
    onDisable();
}
