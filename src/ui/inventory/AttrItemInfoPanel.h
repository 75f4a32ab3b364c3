#pragma once
#include "model/items/AttritionItemInven.h"
#include "ui/inventory/StackInfoPanel.h"

// Info panel of one consumable stack (chest keys).
class AttrItemInfoPanel : public StackInfoPanel {
  public:
    AttritionItemInven item;

    void init(const AttritionItemInven& stack);

  protected:
    int heldNumber() const override;
    const ResourceItem* define() const override;
    void openSell(int units) override;
    const std::string& code() const override { return item.code; }
};
