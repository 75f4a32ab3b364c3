/*
 * Reads the damage and cool-down of an active skill from its per-level tables and wraps them in
 * colour tags for display.
 */
#include "model/progression/SkillActive.h"

#include "platform/core/Log.h"

namespace {
// Shared bounds check for both tables. `what` only names the table in the log line, and the 0
// returned for a missing level appears in the texts like a real value.
int valueAt(const std::vector<int>& values, int level, const std::string& code, const char* what) {
    if (level < 0 || level >= static_cast<int>(values.size())) {
        Log::error("skill " + code + ": no " + what + " for level " + std::to_string(level));
        return 0;
    }
    return values[level];
}
} // namespace

int SkillActive::getDamage(int level) const {
    return valueAt(damages, level, code, "damage");
}

// Unlike getDetailSkill, this builds its text directly and does not use the detailSkill template.
std::string SkillActive::getCoolDown(int level) const {
    return "CoolDown: <color=#33FF00FF>" + std::to_string(valueAt(coolDowns, level, code, "cool-down")) +
           "</color> sec";
}

std::string SkillActive::getDetailSkill(int level) const {
    return detailWith("<color=#33FF00FF>" + std::to_string(getDamage(level)) + "</color>");
}
