/*
 * Opens a list of RewardRow objects: resets the scroll position, numbers and draws the rows, then
 * stacks them by what listedFirst answers. The screen knows nothing of missions or achievements,
 * since each row reads through its own source. redrawAll refreshes contents without moving rows.
 */
#include "ui/events/RewardListScreen.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/RewardRow.h"

void RewardListScreen::onEnable() {
    std::vector<RewardRow*>& slots = parts_.slots;
    if (parts_.content != nullptr) parts_.content->setAnchoredPosition({restX, 0.0f});
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] != nullptr) slots[i]->setIndex(static_cast<int>(i));
    redrawAll();
    // Sorting a copy leaves slots in index order for the next opening. A null slot counts as not
    // listed first and still takes up a row, leaving a gap of one slotHeight.
    std::vector<RewardRow*> order = slots;
    std::stable_partition(order.begin(), order.end(),
                          [](RewardRow* s) { return s != nullptr && s->listedFirst(); });
    for (size_t row = 0; row < order.size(); ++row)
        if (order[row] != nullptr)
            if (auto* rect = order[row]->gameObject().getComponent<RectTransform>())
                rect->setAnchoredPosition({rect->anchoredPosition().x, static_cast<float>(row) * slotHeight});
}

void RewardListScreen::redrawAll() {
    for (RewardRow* s : parts_.slots)
        if (s != nullptr) s->setUI();
}
