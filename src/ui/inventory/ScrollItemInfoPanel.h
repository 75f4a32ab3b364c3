#pragma once
#include <utility>
#include <vector>

#include "model/progression/ScrollItemInven.h"
#include "ui/inventory/ItemInfoPanel.h"

class ScrollItem;

// Info panel of one recipe scroll: what it crafts and the materials it needs against those held.
class ScrollItemInfoPanel : public ItemInfoPanel {
  public:
    // Its own widgets, set once by the builder.
    struct Parts {
        Image* productIcon = nullptr;
        Text* productNameTxt = nullptr;
        // One line per material of the recipe; the lines not needed are hidden.
        std::vector<Text*> costTxts;
    };
    void wire(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }
    // The scroll shown.
    const ScrollItemInven& item() const { return item_; }

    void init(const ScrollItemInven& scroll);
    void setUI() override;
    void onSell() override;

  private:
    Parts parts_;
    ScrollItemInven item_;
    const ScrollItemInven* held() const;
    const ScrollItem* define() const;
};
