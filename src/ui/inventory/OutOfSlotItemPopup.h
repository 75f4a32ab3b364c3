#pragma once
#include <functional>

#include "model/items/OutOfSlotItem.h"
#include "platform/core/Current.h"
#include "ui/inventory/InventoryPopup.h"

class Button;
class Text;

// The full-inventory notice of the menu (one per scene): the refused action's message and an OK button
// that closes it and runs the action given with it.
class OutOfSlotItemPopup : public InventoryPopup {
  public:
    // The menu scene's notice, found on first use and remembered.
    static OutOfSlotItemPopup* current();

    // Its widgets, set once by the builder.
    struct Parts {
        Text* txtContent = nullptr;
        Button* btnOk = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The notice now shown (or last shown).
    const OutOfSlotItem& outOfSlot() const { return outOfSlot_; }

    // Shows the kind's message; OK also runs okAction when one is given.
    void init(OutOfSlotItem::TypeOut kind, std::function<void()> okAction = {});
    void ok();

  private:
    static Current<OutOfSlotItemPopup> current_;
    Parts parts_;
    OutOfSlotItem outOfSlot_;
};
