/*
 * Draws one achievement row and pays out its gift. Each method calls rowAt afresh to pair the
 * design entry at `index` with the player's saved progress, so no pointer is kept between calls. A
 * null save is the one sign that the row cannot be used: canReward answers false, setUI hides the
 * row and onClaim pays nothing.
 */
#include "ui/events/AchievementSlot.h"

#include "model/holder/DataHolder.h"
#include "model/progression/AchievementData.h"
#include "model/events/AchievementDefine.h"
#include "ui/events/AchievementsScreen.h"
#include "ui/events/RewardIcon.h"
#include "model/items/CustomInt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// A non-null save implies a non-null define, so callers test the save alone before using both.
struct Row {
    const Achievement* define = nullptr;
    AchievementData::AchievementSave* save = nullptr;
};

Row rowAt(int index) {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->achievementDefine() || !holder->achievementData()) return {};
    const auto& defines = holder->achievementDefine()->achievements;
    if (index < 0 || index >= static_cast<int>(defines.size())) return {};
    const Achievement& define = defines[static_cast<size_t>(index)];
    AchievementData::AchievementSave* save = holder->achievementData()->getAchievementSave(define.code);
    // A missing entry is logged and the define still returned, with a null save that callers treat
    // like an index out of range.
    if (save == nullptr) Log::error("AchievementData: no entry for achievement " + define.code);
    return {&define, save};
}
} // namespace

bool AchievementSlot::canReward() const {
    const Row row = rowAt(index);
    return row.save != nullptr && row.save->canReward(row.define);
}

void AchievementSlot::setUI() {
    const Row row = rowAt(index);
    if (row.save == nullptr) {
        gameObject().setActive(false);
        return;
    }
    if (detail != nullptr) detail->setText(row.save->getCurDetail(row.define));
    if (processBar != nullptr) processBar->setFillAmount(row.save->getCurProcessFloat(row.define));
    if (process != nullptr) process->setText(row.save->getCurProcessString(row.define));
    if (icon != nullptr) icon->setSprite(row.define->icon);
    // The gift belongs to the step the save is on now, so a redraw after a claim picks up the next
    // step's gift by itself.
    const Common::Item gift = row.save->getCurGift(row.define);
    if (giftIcon != nullptr) giftIcon->setSprite(RewardIcon::of(gift));
    if (giftCount != nullptr) giftCount->setText(CustomInt::toString(gift.number));
    if (claimBtn != nullptr) claimBtn->setInteractable(row.save->canReward(row.define));
}

void AchievementSlot::onClaim() {
    const Row row = rowAt(index);
    DataHolder* holder = DataHolder::current();
    // A non-null save already proves that achievementData exists, since rowAt returns an empty row
    // without it.
    if (row.save != nullptr && holder != nullptr) holder->achievementData()->reward(row.define);
    // The screen redraws this row along with the others; a row wired to no screen redraws only
    // itself.
    if (screen != nullptr)
        screen->redrawAll();
    else
        setUI();
}
