/*
 * Loads the skill definitions and finds them by code with a linear search. The returned pointers
 * lead into the vectors, so they must not be kept across a new load.
 */
#include "model/progression/SkillDefine.h"

#include "platform/store/ContentLoader.h"

void SkillDefine::load() {
    loadContent(*this, "data/SkillDefine");
}

const SkillPassive* SkillDefine::getPassive(const std::string& code) const {
    for (const SkillPassive& s : skillPassives)
        if (s.code == code) return &s;
    return nullptr;
}

const SkillActive* SkillDefine::getActive(const std::string& code) const {
    for (const SkillActive& s : skillActives)
        if (s.code == code) return &s;
    return nullptr;
}

// Passives are searched first, so a code used in both lists gives the passive.
const Skill* SkillDefine::getSkill(const std::string& code) const {
    if (const SkillPassive* p = getPassive(code)) return p;
    return getActive(code);
}
