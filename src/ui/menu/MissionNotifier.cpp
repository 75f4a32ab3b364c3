/*
 * Adds up claimable missions and achievements for one badge and ties the MissionBadge hook to the
 * badge's lifetime. Two missions and three achievements give 5; a missing record adds nothing.
 */
#include "ui/menu/MissionNotifier.h"

#include "model/events/MissionBadge.h"
#include "model/holder/DataHolder.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"

Current<MissionNotifier> MissionNotifier::current_;

MissionNotifier* MissionNotifier::current() {
    return current_.get();
}

MissionNotifier::MissionNotifier() {
    current_.set(this);
    // The records know only the hook; it goes through the instance so a replaced badge is the one drawn.
    MissionBadge::setRedraw([] {
        if (MissionNotifier* badge = MissionNotifier::current()) badge->setUI();
    });
}

MissionNotifier::~MissionNotifier() {
    current_.clear(this);
    // The hook is removed only when no badge is current, so a replacement created before this one
    // is destroyed keeps its redraws.
    if (current_.get() == nullptr) MissionBadge::setRedraw(nullptr);
}

void MissionNotifier::setUI() {
    int counter = 0;
    if (DataHolder* holder = DataHolder::current()) {
        if (holder->missionData()) counter += holder->missionData()->countCanReward();
        if (holder->achievementData()) counter += holder->achievementData()->countCanReward();
    }
    showCount(counter);
}
