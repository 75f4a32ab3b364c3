#include "ui/inventory/OutOfSlotItemPopup.h"

#include <utility>

#include "platform/ui/Text.h"

Current<OutOfSlotItemPopup> OutOfSlotItemPopup::current_;

OutOfSlotItemPopup* OutOfSlotItemPopup::current() {
    return current_.find();
}

void OutOfSlotItemPopup::init(OutOfSlotItem::TypeOut kind, std::function<void()> okAction) {
    outOfSlot.init(kind, std::move(okAction));
    if (txtContent) txtContent->setText(outOfSlot.content());
    show();
}

void OutOfSlotItemPopup::ok() {
    // A second press while it closes finds nothing to run.
    if (!outOfSlot.shown()) return;
    close();
    outOfSlot.ok();
}
