/*
 * Fills one mission row from the save and its definition, and passes a claim on to the mission
 * data. The row stores only its index, so each draw, check and claim looks the entry up again in
 * the current record. After a claim the whole screen is redrawn when there is one, otherwise just
 * this row.
 */
#include "ui/events/MissionSlot.h"

#include <string>

#include "model/holder/DataHolder.h"
#include "model/progression/MissionData.h"
#include "ui/events/MissionsScreen.h"
#include "ui/events/RewardIcon.h"
#include "model/items/CustomInt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/menu/SoundManager.h"

namespace {
MissionData* record() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr ? holder->missionData() : nullptr;
}
// Null for a missing record or an index outside the day's missions. A non-null result also means
// record() is non-null, which lets setUI and onClaim use record() without a second test.
MissionData::MissionSave* entryAt(int index) {
    MissionData* data = record();
    if (data == nullptr || index < 0 || index >= static_cast<int>(data->missions.size())) return nullptr;
    return &data->missions[static_cast<size_t>(index)];
}
} // namespace

bool MissionSlot::canReward() const {
    const MissionData::MissionSave* entry = entryAt(index);
    return entry != nullptr && entry->canReward(nullptr);
}

void MissionSlot::setUI() {
    const MissionData::MissionSave* entry = entryAt(index);
    // The entry holds the progress and the status; the texts, icon and gift come from the
    // definition found by its code. Without either one the row hides.
    const Mission* mission = entry != nullptr ? record()->findDefinition(entry->code) : nullptr;
    if (mission == nullptr) {
        gameObject().setActive(false);
        return;
    }
    if (detail != nullptr) detail->setText(mission->getDetail());
    if (process != nullptr)
        process->setText(std::to_string(entry->done) + "/" + std::to_string(mission->number));
    if (icon != nullptr) icon->setSprite(mission->icon);
    if (giftIcon != nullptr) giftIcon->setSprite(RewardIcon::of(mission->gift));
    if (giftCount != nullptr) giftCount->setText(CustomInt::toString(mission->gift.number));
    // A claimed entry swaps the button for the claimed mark. An unclaimed one keeps the button in
    // view, but it can be pressed only when the entry can be rewarded.
    const bool done = entry->status == MissionData::statusClaimed;
    if (claimBtn != nullptr) {
        claimBtn->gameObject().setActive(!done);
        claimBtn->setInteractable(entry->canReward(mission));
    }
    if (claimed != nullptr) claimed->setActive(done);
}

void MissionSlot::onClaim() {
    if (SoundManager* sound = SoundManager::current()) sound->playAudio("ButtonClick");
    const MissionData::MissionSave* entry = entryAt(index);
    if (entry != nullptr) record()->claim(entry->code);
    if (screen != nullptr)
        screen->redrawAll();
    else
        setUI();
}
