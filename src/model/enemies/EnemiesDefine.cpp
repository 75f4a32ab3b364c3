/*
 * Guards the enemy table against values beyond the header's limits, whether they come from the
 * shipped content or from the player's store. Loading expects the authored table to be in list
 * already; it checks that first, lets the stored copy overwrite it, then checks again. Only the
 * second failure is recovered from, while the first reaches the caller as a ContentError. Gameplay
 * code then finds its rows by name.
 */
#include "model/enemies/EnemiesDefine.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/store/KeptCopy.h"
#include "platform/store/PlayerPrefs.h"

// The pointer refers into list, so it must not be held across a reload or any other change to the
// table.
const EnemyDefine* EnemiesDefine::getEnemies(const std::string& name) const {
    for (const EnemyDefine& e : list) {
        if (e._name == name) return &e;
    }
    return nullptr;
}

void EnemiesDefine::check(const std::string& where) const {
    auto fail = [&](const std::string& member, const std::string& why) {
        throw ContentError(where + ": member " + member + " " + why);
    };
    if (list.size() > maxKinds) fail("list", "holds more than " + std::to_string(maxKinds) + " kinds");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const EnemyDefine& e = list[i];
        const std::string row = "list[" + std::to_string(i) + "].";
        if (e._name.empty() || e._name.size() > maxNameLength)
            fail(row + "_name", "is not a kind of 1.." + std::to_string(maxNameLength) + " characters");
        const struct {
            const char* name;
            int value;
            int least;
        } stats[] = {{"hp", e.hp, 1}, {"damage", e.damage, 0}, {"defense", e.defense, 0}, {"exp", e.exp, 0}};
        for (const auto& s : stats) {
            if (s.value < s.least || s.value > maxStat)
                fail(row + s.name, "is not in " + std::to_string(s.least) + ".." + std::to_string(maxStat));
        }
        // Negated so that NaN fails too.
        if (!(e.speed > 0.0f && e.speed <= maxSpeed)) fail(row + "speed", "is not in (0, 10]");
        if (!(e.increase > 0.0f && e.increase <= maxIncrease)) fail(row + "increase", "is not in (0, 2]");
    }
}

void EnemiesDefine::loadFromPref() {
    check(Resources::pathOf("data/" + typeName()).string());
    // Copied before the base load overwrites list, as this is the only way back to the authored
    // rows.
    const std::vector<EnemyDefine> authored = list;
    DataModel::loadFromPref();
    try {
        check("stored " + prefKey());
    } catch (const ContentError& e) {
        // The rejected text must be set aside before save() below writes over the same key.
        const std::string kept = KeptCopy::keepInStore(prefKey(), PlayerPrefs::getString(prefKey()));
        Log::error(std::string(e.what()) + "; kept as " + kept + ", using the authored table");
        list = authored;
        save();
    }
}
