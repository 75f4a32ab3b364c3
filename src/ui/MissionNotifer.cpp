#include "ui/MissionNotifer.h"

#include "data/DataHolder.h"
#include "events/AchievementData.h"
#include "events/MissionBadge.h"
#include "events/MissionData.h"

SceneInstance<MissionNotifer> MissionNotifer::instance_;

MissionNotifer* MissionNotifer::Instance() {
    return instance_.get();
}

MissionNotifer::MissionNotifer() {
    instance_.set(this);
    // The records know only the hook; it goes through the instance so a replaced badge is the one drawn.
    MissionBadge::setRedraw([] {
        if (MissionNotifer* badge = MissionNotifer::Instance()) badge->setUI();
    });
}

MissionNotifer::~MissionNotifer() {
    instance_.clear(this);
    if (instance_.get() == nullptr) MissionBadge::setRedraw(nullptr);
}

void MissionNotifer::setUI() {
    counter = 0;
    if (DataHolder* holder = DataHolder::Instance()) {
        if (holder->missionData) counter += holder->missionData->countCanReward();
        if (holder->achievementData) counter += holder->achievementData->countCanReward();
    }
    showRedNote();
}
