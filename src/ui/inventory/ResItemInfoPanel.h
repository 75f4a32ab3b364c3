/*
 * Supplies the lookups and the sell request for a material stack, while the base class runs the
 * slider, the price and the order of the sale.
 */
#pragma once
#include "model/items/ResourceItemInven.h"
#include "ui/inventory/StackInfoPanel.h"

// Info panel of one material stack.
class ResItemInfoPanel : public StackInfoPanel {
  public:
    // The stack shown.
    const ResourceItemInven& item() const { return item_; }

    void init(const ResourceItemInven& stack);

  protected:
    int heldNumber() const override;
    const ResourceItem* define() const override;
    void openSell(int units) override;
    const std::string& code() const override { return item_.code; }

  private:
    ResourceItemInven item_;
};
