/*
 * Counts reported events towards the daily missions and lets a reached mission be claimed once
 * until the next reset. A report finds its entry by code, is measured against the mission's
 * definition and saved; the report that reaches a goal is passed on as one step of COMPLETE-ALL. A
 * claim marks the entry first and gives the gift after. Definitions come from the table set on the
 * data, else from the current Records, and without one neither counting nor claiming goes ahead.
 */
#include "model/progression/MissionData.h"

#include "model/data/Records.h"
#include "model/data/SafeMath.h"
#include "model/events/MissionBadge.h"
#include "model/events/MissionDefine.h"
#include "model/progression/Reward.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"

namespace {

const char* const completeAll = "COMPLETE-ALL";

const MissionDefine* holderDefine() {
    const Records::Parts* records = Records::current();
    return records ? records->missionDefine : nullptr;
}

const Mission* lookUp(const MissionDefine* define, const std::string& code) {
    const Mission* mission = define ? define->getMission(code) : nullptr;
    if (!mission) Log::error("mission " + code + " has no definition; entry skipped");
    return mission;
}

} // namespace

bool MissionData::MissionSave::addDone(const Mission& mission, int value) {
    if (status != statusAhead) return false; // reached or claimed missions no longer count
    // With a goal of 5 and 4 done, a report of 3 makes 7, which is cut back to 5 below, so surplus
    // progress is not kept.
    done = addClamped(done, value);
    if (done < mission.number) return false;
    done = mission.number;
    status = statusReached;
    return true;
}

bool MissionData::MissionSave::canReward(const Mission* mission) const {
    if (!mission) mission = lookUp(holderDefine(), code);
    if (!mission) return false;
    // The count is compared again here, so a claim depends on the definition in use and not on the
    // stored status alone.
    return done >= mission->number && status != statusClaimed;
}

void MissionData::initFirstTime() {
    for (MissionSave& m : missions_) {
        m.done = 0;
        m.status = statusAhead;
    }
}

MissionData::MissionSave* MissionData::getMission(const std::string& code) {
    for (MissionSave& m : missions_) {
        if (m.code == code) return &m;
    }
    return nullptr;
}

const Mission* MissionData::findDefinition(const std::string& code) const {
    return lookUp(define_ ? define_ : holderDefine(), code);
}

void MissionData::addDone(const Mission* mission, const std::string& code, int value) {
    MissionSave* entry = getMission(code);
    if (!entry) {
        Log::warning("no daily mission counts " + code);
        return;
    }
    if (!mission) mission = findDefinition(code);
    if (!mission) return;
    // True for one report per reset, because the status then leaves statusAhead; COMPLETE-ALL gets
    // no second step from the same mission.
    const bool reached = entry->addDone(*mission, value);
    MissionBadge::redraw();
    save();
    // "COMPLETE-ALL" measures against its own goal, and never counts itself.
    if (reached && code != completeAll) addDone(nullptr, completeAll, 1);
}

bool MissionData::reward(const std::string& code) {
    MissionSave* entry = getMission(code);
    if (!entry) return false;
    const Mission* mission = findDefinition(code);
    if (!mission || !entry->canReward(mission)) return false;
    entry->status = statusClaimed;
    MissionBadge::redraw();
    save();
    return true;
}

bool MissionData::claim(const std::string& code) {
    const Mission* mission = findDefinition(code);
    // The claimed mark and its gift are stored together.
    PrefsTransaction claiming;
    // reward() checks the state and sets the mark, so a second claim ends here before any gift is
    // given.
    if (!mission || !reward(code)) return false;
    Common::Item gift = mission->gift;
    Reward::give(gift, 1);
    return true;
}

int MissionData::countCanReward() const {
    int count = 0;
    for (const MissionSave& m : missions_) {
        const Mission* mission = findDefinition(m.code);
        if (mission && m.canReward(mission)) ++count;
    }
    return count;
}
