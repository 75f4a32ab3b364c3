/*
 * Shows a refused action's message and keeps the follow-up action until OK is pressed.
 */
#include "ui/inventory/OutOfSlotItemPopup.h"

#include <utility>

#include "platform/ui/Text.h"

Current<OutOfSlotItemPopup> OutOfSlotItemPopup::current_;

OutOfSlotItemPopup* OutOfSlotItemPopup::current() {
    return current_.find();
}

void OutOfSlotItemPopup::init(OutOfSlotItem::TypeOut kind, std::function<void()> okAction) {
    outOfSlot_.init(kind, std::move(okAction));
    if (parts_.txtContent) parts_.txtContent->setText(outOfSlot_.content());
    show();
}

void OutOfSlotItemPopup::ok() {
    // A second press while it closes finds nothing to run.
    if (!outOfSlot_.shown()) return;
    // Closing comes first, so an action that opens this notice again is not shut by the same
    // press.
    close();
    outOfSlot_.ok();
}
