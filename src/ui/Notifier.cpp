/*
 * Shows the red note while counter is above zero; a badge without a note is skipped.
 */
#include "ui/Notifier.h"

#include "platform/core/GameObject.h"

void Notifier::showRedNote() {
    if (redNote != nullptr) redNote->setActive(counter > 0);
}
