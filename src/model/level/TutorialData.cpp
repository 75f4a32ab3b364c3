/*
 * Keeps a status per menu tour and answers whether one is still open. initFirstTime changes
 * statuses in memory, while setTutorial also saves.
 */
#include "model/level/TutorialData.h"

#include "model/data/Records.h"
#include "model/progression/PlayerData.h"

void TutorialData::initFirstTime() {
    for (Tutorial& t : tutorials)
        t.status = 0;
}

void TutorialData::setTutorial(int type, int value) {
    for (Tutorial& t : tutorials) {
        if (t.type == type) {
            t.status = value;
            break;
        }
    }
    save();
}

bool TutorialData::doneAllTutorial() const {
    for (const Tutorial& t : tutorials) {
        if (t.status == 0) return false;
    }
    return true;
}

bool TutorialData::hasTutorial() const {
    const Records::Parts* records = Records::current();
    // Without a player record the level counts as 0, which leaves the skill tour out.
    const int level = records && records->playerData ? records->playerData->level() : 0;
    return hasTutorial(level);
}

bool TutorialData::hasTutorial(int playerLevel) const {
    for (const Tutorial& t : tutorials) {
        if (t.status != 0) continue;
        // At level 1 with just the skill tour open, the answer is false although doneAllTutorial
        // is false too.
        if (t.type == typeSkill && playerLevel < 2) continue;
        return true;
    }
    return false;
}
