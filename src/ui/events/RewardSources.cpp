/*
 * Builds the callbacks that let one row type serve both missions and achievements. The lambdas
 * capture nothing: each call goes through DataHolder::current() and looks its record up by index,
 * so rows follow whichever holder is current. read gathers what is shown, listedFirst answers for
 * the sorting, and claim hands the payout to the mission or achievement data. A failed lookup
 * hides the row, keeps it off the top and makes the claim do nothing.
 */
#include "ui/events/RewardSources.h"

#include <string>

#include "model/events/AchievementDefine.h"
#include "model/holder/DataHolder.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "platform/core/Log.h"
#include "ui/menu/SoundManager.h"

namespace {

MissionData* missionRecord() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr ? holder->missionData() : nullptr;
}

// Null for a missing record or an index out of range. A non-null entry proves the record exists,
// so the callers below use missionRecord() without testing it again.
const MissionData::MissionSave* missionAt(int index) {
    MissionData* data = missionRecord();
    if (data == nullptr || index < 0 || index >= static_cast<int>(data->missions().size())) return nullptr;
    return &data->missions()[static_cast<size_t>(index)];
}

// Both pointers are borrowed from the holder's data. save may be null while define is set, so
// callers test save; a non-null save comes with a define.
struct AchievementRow {
    const Achievement* define = nullptr;
    AchievementData::AchievementSave* save = nullptr;
};

// The index counts through the design table, and the saved progress is then found by the
// achievement's code, so the two need not share an order. A design entry with no save is logged
// and comes back with a null save.
AchievementRow achievementAt(int index) {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->achievementDefine() || !holder->achievementData()) return {};
    const auto& defines = holder->achievementDefine()->achievements;
    if (index < 0 || index >= static_cast<int>(defines.size())) return {};
    const Achievement& define = defines[static_cast<size_t>(index)];
    AchievementData::AchievementSave* save = holder->achievementData()->getAchievementSave(define.code);
    if (save == nullptr) Log::error("AchievementData: no entry for achievement " + define.code);
    return {&define, save};
}

} // namespace

RewardRow::Source RewardSources::missions() {
    RewardRow::Source source;
    source.read = [](int index) -> std::optional<RewardRow::Shown> {
        const MissionData::MissionSave* entry = missionAt(index);
        const Mission* mission = entry != nullptr ? missionRecord()->findDefinition(entry->code) : nullptr;
        if (mission == nullptr) return std::nullopt;
        RewardRow::Shown shown;
        shown.detail = mission->getDetail();
        // Progress over goal: 3 done of 5 reads "3/5". fill stays unset, so a mission row's bar is
        // not touched.
        shown.progress = std::to_string(entry->done) + "/" + std::to_string(mission->number);
        shown.icon = mission->icon;
        shown.gift = mission->gift;
        shown.claimable = entry->canReward(mission);
        shown.claimed = entry->status == MissionData::statusClaimed;
        return shown;
    };
    source.listedFirst = [](int index) {
        const MissionData::MissionSave* entry = missionAt(index);
        // No definition is passed here, while read passes the one it has already found.
        return entry != nullptr && entry->canReward(nullptr);
    };
    source.claim = [](int index) {
        if (SoundManager* sound = SoundManager::current()) sound->playAudio("ButtonClick");
        const MissionData::MissionSave* entry = missionAt(index);
        // The claim goes by the mission's code, not by its row index.
        if (entry != nullptr) missionRecord()->claim(entry->code);
    };
    return source;
}

RewardRow::Source RewardSources::achievements() {
    RewardRow::Source source;
    source.read = [](int index) -> std::optional<RewardRow::Shown> {
        const AchievementRow row = achievementAt(index);
        if (row.save == nullptr) return std::nullopt;
        RewardRow::Shown shown;
        shown.detail = row.save->getCurDetail(row.define);
        shown.progress = row.save->getCurProcessString(row.define);
        shown.fill = row.save->getCurProcessFloat(row.define);
        shown.icon = row.define->icon;
        shown.gift = row.save->getCurGift(row.define);
        // claimed keeps its default of false, so an achievement row never swaps its button for the
        // mark; the next drawing shows whatever step is then current.
        shown.claimable = row.save->canReward(row.define);
        return shown;
    };
    source.listedFirst = [](int index) {
        const AchievementRow row = achievementAt(index);
        return row.save != nullptr && row.save->canReward(row.define);
    };
    source.claim = [](int index) {
        const AchievementRow row = achievementAt(index);
        DataHolder* holder = DataHolder::current();
        // The payout is given the design entry and finds the step itself; a row without a save is
        // skipped.
        if (row.save != nullptr && holder != nullptr) holder->achievementData()->reward(row.define);
    };
    return source;
}
