/*
 * Stores a badge's count and switches its red note by it; constructing a badge also connects the
 * menu listeners.
 */
#include "ui/menu/Notifier.h"

#include "ui/menu/MenuListeners.h"

#include "platform/core/GameObject.h"

void Notifier::showCount(int counter) {
    counter_ = counter;
    if (parts_.redNote != nullptr) parts_.redNote->setActive(counter_ > 0);
}

Notifier::Notifier() {
    MenuListeners::connectOnce();
}
