#pragma once
#include <cstdint>
#include <string>

#include "ui/inventory/ItemInfoPanel.h"

class ResourceItem;
class Slider;

// Info panel of one stack (a material or a key): a slider picks how many units to sell, from 1 to the
// stack's size.
class StackInfoPanel : public ItemInfoPanel {
  public:
    // The slider and its count text, set once by the builder.
    struct StackParts {
        Slider* slider = nullptr;
        Text* numberTxt = nullptr;
    };
    void wireStack(const StackParts& parts) { stackParts_ = parts; }
    const StackParts& stackParts() const { return stackParts_; }
    // Units to sell.
    int count() const { return count_; }

    void setUI() override;
    void onSell() override;
    // The slider moved.
    void onSliderChanged(float value);

  protected:
    // The stack as the inventory holds it now: its size, or -1 once it is gone.
    virtual int heldNumber() const = 0;
    virtual const ResourceItem* define() const = 0;
    // Opens the sell confirmation with a request for `units` of this stack.
    virtual void openSell(int units) = 0;
    virtual const std::string& code() const = 0;
    // Called by init: the slider starts at 1.
    void resetCount();

  private:
    void showCount();
    StackParts stackParts_;
    int count_ = 1;
    int stackNumber_ = 0;
};
