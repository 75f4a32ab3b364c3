/*
 * Numbers the achievement rows, draws them and, on opening, moves the claimable ones to the top.
 * The numbering has to come first, because drawing and canReward both find their achievement
 * through the index. redrawAll moves nothing, so rows keep their places after a claim until the
 * next opening.
 */
#include "ui/events/AchievementsScreen.h"

#include <algorithm>

#include "ui/events/AchievementSlot.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void AchievementsScreen::onEnable() {
    if (content != nullptr) content->setAnchoredPosition({restX, 0.0f});
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] != nullptr) slots[i]->index = static_cast<int>(i);
    redrawAll();
    // Sorts a copy, so `slots` keeps the table's order. The partition is stable: if 2 and 4 of
    // rows 0 to 4 are claimable, the order becomes 2, 4, 0, 1, 3, and row 4 sits at y = 100.
    std::vector<AchievementSlot*> order = slots;
    std::stable_partition(order.begin(), order.end(),
                          [](AchievementSlot* s) { return s != nullptr && s->canReward(); });
    for (size_t row = 0; row < order.size(); ++row)
        if (order[row] != nullptr)
            if (auto* rect = order[row]->gameObject().getComponent<RectTransform>())
                rect->setAnchoredPosition({rect->anchoredPosition().x, static_cast<float>(row) * slotHeight});
}

void AchievementsScreen::redrawAll() {
    for (AchievementSlot* s : slots)
        if (s != nullptr) s->setUI();
}
