#include "ui/menu/MissionNotifier.h"

#include "model/data/DataHolder.h"
#include "model/events/AchievementData.h"
#include "model/events/MissionBadge.h"
#include "model/events/MissionData.h"

Current<MissionNotifier> MissionNotifier::instance_;

MissionNotifier* MissionNotifier::Instance() {
    return instance_.get();
}

MissionNotifier::MissionNotifier() {
    instance_.set(this);
    // The records know only the hook; it goes through the instance so a replaced badge is the one drawn.
    MissionBadge::setRedraw([] {
        if (MissionNotifier* badge = MissionNotifier::Instance()) badge->setUI();
    });
}

MissionNotifier::~MissionNotifier() {
    instance_.clear(this);
    if (instance_.get() == nullptr) MissionBadge::setRedraw(nullptr);
}

void MissionNotifier::setUI() {
    counter = 0;
    if (DataHolder* holder = DataHolder::Instance()) {
        if (holder->missionData) counter += holder->missionData->countCanReward();
        if (holder->achievementData) counter += holder->achievementData->countCanReward();
    }
    showRedNote();
}
