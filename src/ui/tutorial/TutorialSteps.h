#pragma once
#include <vector>

#include "model/data/TutorialManager.h"

// The steps of the six menu tours, authored content (assets/data/TutorialSteps.json), read strictly.
class TutorialSteps {
  public:
    std::vector<TutorialManager::Step> starterSteps;
    std::vector<TutorialManager::Step> upgradeSteps;
    std::vector<TutorialManager::Step> skillSteps;
    std::vector<TutorialManager::Step> shopSteps;
    std::vector<TutorialManager::Step> accessorySteps;
    std::vector<TutorialManager::Step> missionVidGiftSteps;

    void fields(RecordFields& f) {
        f("starterSteps", starterSteps);
        f("upgradeSteps", upgradeSteps);
        f("skillSteps", skillSteps);
        f("shopSteps", shopSteps);
        f("accessoriSteps", accessorySteps);
        f("missionVidGiftSteps", missionVidGiftSteps);
    }
    // A missing or broken file is a ContentError naming it.
    void load();
    // Hands each tour its steps.
    void giveTo(TutorialManager& tours) const;
};
