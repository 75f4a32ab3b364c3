#pragma once
#include "model/items/AttritionItemInven.h"
#include "ui/inventory/StackInfoPanel.h"

// Info panel of one consumable stack (chest keys).
class AttrItemInfoPanel : public StackInfoPanel {
  public:
    // The stack shown.
    const AttritionItemInven& item() const { return item_; }

    void init(const AttritionItemInven& stack);

  protected:
    int heldNumber() const override;
    const ResourceItem* define() const override;
    void openSell(int units) override;
    const std::string& code() const override { return item_.code; }

  private:
    AttritionItemInven item_;
};
