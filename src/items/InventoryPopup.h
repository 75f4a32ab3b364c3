#pragma once
#include "ui/PopupsBase.h"

// Base of the inventory's windows (the screen, the info panels, the sell and buy-room popups, the
// full-inventory notice): opening one that is still playing its close keeps it open.
class InventoryPopup : public PopupsBase {
  public:
    // Shows `parrent`; a close still pending is dropped and the open animation starts again.
    void show();
    // `parrent` is active (it stays so while "popupClose" plays).
    bool isShowing() const;
    // Starts the close unless the popup is hidden already (a hidden behaviour cannot run the close).
    void close();
};
