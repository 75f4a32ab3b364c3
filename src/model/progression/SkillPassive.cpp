/*
 * Reads the effect of a passive skill for a level and shows it as a coloured percentage.
 */
#include "model/progression/SkillPassive.h"

#include "platform/core/Log.h"

// The index is the level itself, so the table needs an entry 0 ahead of the one for level 1.
int SkillPassive::getEffectValue(int level) const {
    if (level < 0 || level >= static_cast<int>(effectValue.size())) {
        Log::error("skill " + code + ": no effect for level " + std::to_string(level));
        return 0;
    }
    return effectValue[level];
}

std::string SkillPassive::getDetailSkill(int level) const {
    return detailWith("<color=#33FF00FF>" + std::to_string(getEffectValue(level)) + "%</color>");
}
