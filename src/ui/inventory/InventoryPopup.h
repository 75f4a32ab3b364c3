#pragma once
#include "ui/popups/PopupsBase.h"

// Base of the inventory's windows (the screen, the info panels, the sell and buy-room popups, the
// full-inventory notice): opening one that is still playing its close keeps it open.
class InventoryPopup : public PopupsBase {
  public:
    // Shows `parent`; a close still pending is dropped and the open animation starts again.
    void show();
    // `parent` is active (it stays so while "popupClose" plays).
    bool isShowing() const;
    // Starts the close unless the popup is hidden already (a hidden behaviour cannot run the close).
    void close();
};
