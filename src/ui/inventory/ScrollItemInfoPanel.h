#pragma once
#include <vector>

#include "ui/inventory/ItemInfoPanel.h"
#include "model/items/ScrollItemInven.h"

class ScrollItem;

// Info panel of one recipe scroll: what it crafts and the materials it needs against those held.
class ScrollItemInfoPanel : public ItemInfoPanel {
  public:
    ScrollItemInven item;
    Image* productIcon = nullptr;
    Text* productNameTxt = nullptr;
    // One line per material of the recipe; the lines not needed are hidden.
    std::vector<Text*> costTxts;

    void init(const ScrollItemInven& scroll);
    void setUI() override;
    void onSell() override;

  private:
    const ScrollItemInven* held() const;
    const ScrollItem* define() const;
};
