/*
 * Fills the achievement table from its content file and searches it by code; returned pointers
 * last until achievements changes.
 */
#include "model/events/AchievementDefine.h"

#include "platform/store/ContentLoader.h"

void AchievementDefine::load() {
    loadContent(*this, "data/AchievementDefine");
}

const Achievement* AchievementDefine::getAchievement(const std::string& code) const {
    for (const Achievement& a : achievements) {
        if (a.code == code) return &a;
    }
    return nullptr;
}
