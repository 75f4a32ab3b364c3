/*
 * Keeps the chosen count, the slider and the price of a stack in step. setUI() reads the stack's
 * size and fits the count to it, slider moves change only the count, and both end in showCount().
 * A sale reads the size once more before the request is made.
 */
#include "ui/inventory/StackInfoPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/items/ResourceItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void StackInfoPanel::resetCount() {
    count_ = 1;
    setUI();
}

void StackInfoPanel::setUI() {
    const ResourceItem* d = define();
    showDefine(d, code());
    const int held = heldNumber();
    stackNumber_ = std::max(held, 0);
    // After a sale or a pickup the stack may have changed size; the count_ stays inside it.
    count_ = std::clamp(count_, 1, std::max(stackNumber_, 1));
    if (stackParts_.slider) {
        stackParts_.slider->setWholeNumbers(true);
        stackParts_.slider->setRange(1.0f, static_cast<float>(std::max(stackNumber_, 1)));
        // Set without notifying, so a redraw does not come back as a slider move.
        stackParts_.slider->setValueWithoutNotify(static_cast<float>(count_));
        stackParts_.slider->setInteractable(stackNumber_ > 1);
    }
    if (infoParts().sellBtn) infoParts().sellBtn->setInteractable(held >= 1 && d);
    showCount();
}

void StackInfoPanel::onSliderChanged(float value) {
    // The cast drops any fraction, so 4.9 gives 4.
    count_ = std::clamp(static_cast<int>(value), 1, std::max(stackNumber_, 1));
    showCount();
}

void StackInfoPanel::showCount() {
    const ResourceItem* d = define();
    if (stackParts_.numberTxt)
        stackParts_.numberTxt->setText(std::to_string(count_) + "/" + std::to_string(stackNumber_));
    // A count of 3 at a value of 25 shows 75; a missing definition shows 0.
    const int64_t gold = static_cast<int64_t>(count_) * (d ? d->sellValue : 0);
    const int shown = static_cast<int>(std::min<int64_t>(gold, std::numeric_limits<int>::max()));
    if (infoParts().sellValueTxt) infoParts().sellValueTxt->setText("Sell for :" + std::to_string(shown));
}

void StackInfoPanel::onSell() {
    const int held = heldNumber();
    if (held < 1 || !define()) return;
    // The check above keeps held at 1 or more, as std::clamp needs. A count of 5 with 3 left sells
    // 3.
    const int units = std::clamp(count_, 1, held);
    openSell(units);
    close();
}
