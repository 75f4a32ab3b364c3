/*
 * Counts lifetime progress against goals that move on with each claimed step, and pays the gift of
 * the step claimed. Events come in through addDone(), which raises an entry's total and marks it
 * reached when the goal is met; reward() checks the entry, climbs one step, saves and then pays.
 * Goals and gifts are not stored but computed from the definition and curStep, so changing a
 * definition moves the goals of existing entries. Where a definition is missing, nothing is
 * counted or paid.
 */
#include "model/progression/AchievementData.h"

#include "model/data/Records.h"
#include "model/data/SafeMath.h"
#include "model/events/AchievementDefine.h"
#include "model/events/MissionBadge.h"
#include "model/progression/Reward.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"

namespace {

const AchievementDefine* holderDefine() {
    const Records::Parts* records = Records::current();
    return records ? records->achievementDefine : nullptr;
}

const Achievement* lookUp(const AchievementDefine* define, const std::string& code) {
    const Achievement* achievement = define ? define->getAchievement(code) : nullptr;
    if (!achievement) Log::error("achievement " + code + " has no definition; entry skipped");
    return achievement;
}

} // namespace

void AchievementData::AchievementSave::addDone(const Achievement* achievement, int value) {
    if (!achievement) achievement = lookUp(holderDefine(), code);
    if (!achievement) return;
    done = addClamped(done, value);
    if (done >= getCurNumber(achievement)) status = statusReached;
}

// With number 10, numberStep 5 and curStep 3 the goal is 10 + 3 * 5 = 25. The cast makes the
// multiplication 64-bit, so a high step does not overflow int before addClamped() gets the
// product.
int AchievementData::AchievementSave::getCurNumber(const Achievement* achievement) const {
    if (!achievement) achievement = lookUp(holderDefine(), code);
    if (!achievement) return 0;
    return addClamped(achievement->number, static_cast<int64_t>(curStep) * achievement->numberStep);
}

Common::Item AchievementData::AchievementSave::getCurGift(const Achievement* achievement) const {
    if (!achievement) achievement = lookUp(holderDefine(), code);
    Common::Item gift;
    if (!achievement) return gift;
    gift.code = achievement->gift.code;
    gift.type = achievement->gift.type;
    gift.number =
        addClamped(achievement->gift.number, static_cast<int64_t>(curStep) * achievement->giftValueStep);
    return gift;
}

std::string AchievementData::AchievementSave::getCurDetail(const Achievement* achievement) const {
    if (!achievement) achievement = lookUp(holderDefine(), code);
    if (!achievement) return "";
    int goal = getCurNumber(achievement);
    // The player record counts levels from 0; the screens show them from 1.
    if (achievement->code == "REACH-LEVEL") goal = addClamped(goal, 1);
    return Mission::replaceValue(achievement->detail, goal);
}

std::string AchievementData::AchievementSave::getCurProcessString(const Achievement* achievement) const {
    return std::to_string(done) + "/" + std::to_string(getCurNumber(achievement));
}

float AchievementData::AchievementSave::getCurProcessFloat(const Achievement* achievement) const {
    const int goal = getCurNumber(achievement);
    if (goal <= 0) return 1.0f; // a goal of nothing is met; never divide by it
    // Can exceed 1, since done is not capped: 17 of 10 gives 1.7.
    return static_cast<float>(done) / static_cast<float>(goal);
}

bool AchievementData::AchievementSave::canReward(const Achievement* achievement) const {
    if (!achievement) achievement = lookUp(holderDefine(), code);
    if (!achievement) return false;
    return done >= getCurNumber(achievement) && status != statusClaimed;
}

void AchievementData::initFirstTime() {
    for (AchievementSave& a : achievements_) {
        a.curStep = 0;
        a.done = 0;
        a.status = statusAhead;
    }
}

// The pointer leads into the vector, so it holds only until achievements_ is resized or reloaded.
// With duplicate codes the first entry wins.
AchievementData::AchievementSave* AchievementData::getAchievementSave(const std::string& code) {
    for (AchievementSave& a : achievements_) {
        if (a.code == code) return &a;
    }
    return nullptr;
}

const Achievement* AchievementData::findDefinition(const std::string& code) const {
    return lookUp(define_ ? define_ : holderDefine(), code);
}

void AchievementData::addDone(const Achievement* achievement, const std::string& code, int value) {
    AchievementSave* entry = getAchievementSave(code);
    if (!entry) {
        Log::warning("no achievement counts " + code);
        return;
    }
    // Looked up here because the entry's own fallback knows only the holder's table and would miss
    // one set with setDefine().
    if (!achievement) achievement = findDefinition(code);
    if (!achievement) return;
    entry->addDone(achievement, value);
    MissionBadge::redraw();
    save();
}

// With number 10, numberStep 5 and done 17, the first claim moves the goal to 15 and leaves the
// status reached; the second moves it to 20 and sets claimed, until addDone() brings the total to
// 20.
bool AchievementData::reward(const Achievement* achievement) {
    if (!achievement) return false;
    AchievementSave* entry = getAchievementSave(achievement->code);
    if (!entry || !entry->canReward(achievement)) return false;
    // Taken before curStep rises, since the gift's size depends on it; afterwards it would be the
    // next step's gift.
    Common::Item gift = entry->getCurGift(achievement);
    // The claimed step and its gift are stored together.
    PrefsTransaction claim;
    entry->curStep = addClamped(entry->curStep, 1);
    // A lifetime total may already meet the next goal: then the next step is claimable at once.
    entry->status = entry->done >= entry->getCurNumber(achievement) ? statusReached : statusClaimed;
    MissionBadge::redraw();
    // Stored as claimed before paying, so an interrupted claim can never pay the same step twice.
    save();
    Reward::give(gift, 1);
    return true;
}

bool AchievementData::reward(const std::string& code) {
    const Achievement* achievement = findDefinition(code);
    return achievement && reward(achievement);
}

// Measures by the same table as reward(code), so the badge and the claim agree; an entry without a
// definition is not counted.
int AchievementData::countCanReward() const {
    int count = 0;
    for (const AchievementSave& a : achievements_) {
        const Achievement* achievement = findDefinition(a.code);
        if (achievement && a.canReward(achievement)) ++count;
    }
    return count;
}
