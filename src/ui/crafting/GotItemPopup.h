#pragma once
#include "ui/inventory/InventoryPopup.h"

class Button;
class Image;
class MainItem;
class Text;

// The panel that shows the piece a craft has just made.
class GotItemPopup : public InventoryPopup {
  public:
    // Its widgets, set once by the builder.
    struct Parts {
        Image* icon = nullptr;
        Text* nameTxt = nullptr;
        Text* levelTxt = nullptr;
        Button* okBtn = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Shows the piece's picture and name (a new piece is at +0).
    void init(const MainItem* piece);

  private:
    Parts parts_;
};
