/*
 * Reads the authored step lists and hands each to its tour type; load() has to come first, or the
 * tours are given empty lists.
 */
#include "ui/tutorial/TutorialSteps.h"

#include "platform/store/ContentLoader.h"

void TutorialSteps::load() {
    loadContent(*this, "data/TutorialSteps");
}

void TutorialSteps::giveTo(TutorialManager& tours) const {
    using T = TutorialManager::Type;
    tours.setSteps(T::START, starterSteps);
    tours.setSteps(T::UPGRADE, upgradeSteps);
    tours.setSteps(T::SKILL, skillSteps);
    tours.setSteps(T::SHOP_EVENT, shopSteps);
    tours.setSteps(T::ACCESSORIES, accessorySteps);
    tours.setSteps(T::MISSION_VIDGIFT, missionVidGiftSteps);
}
