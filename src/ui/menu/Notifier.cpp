#include "ui/menu/Notifier.h"

#include "ui/menu/MenuListeners.h"

#include "platform/core/GameObject.h"

void Notifier::showRedNote() {
    if (redNote != nullptr) redNote->setActive(counter > 0);
}

Notifier::Notifier() {
    MenuListeners::connectOnce();
}
