/*
 * On opening, numbers the slots, draws them and then places them with the claimable ones on top.
 * Rows are sorted only here: redrawAll, which a claim also calls, refreshes their contents and
 * leaves them where they are.
 */
#include "ui/events/MissionsScreen.h"

#include <algorithm>

#include "ui/events/MissionSlot.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void MissionsScreen::onEnable() {
    if (content != nullptr) content->setAnchoredPosition({restX, 0.0f});
    // Indices come first, because both setUI and canReward read the mission through them.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] != nullptr) slots[i]->index = static_cast<int>(i);
    redrawAll();
    // Claimable missions move to the top; the rest keep their order.
    std::vector<MissionSlot*> order = slots;
    // Only the copy is reordered, so slot i keeps showing mission i. With slot 2 of four claimable
    // the order is 2, 0, 1, 3, at heights 0, 100, 200 and 300.
    std::stable_partition(order.begin(), order.end(),
                          [](MissionSlot* s) { return s != nullptr && s->canReward(); });
    for (size_t row = 0; row < order.size(); ++row)
        if (order[row] != nullptr)
            if (auto* rect = order[row]->gameObject().getComponent<RectTransform>())
                rect->setAnchoredPosition({rect->anchoredPosition().x, static_cast<float>(row) * slotHeight});
}

void MissionsScreen::redrawAll() {
    for (MissionSlot* s : slots)
        if (s != nullptr) s->setUI();
}
