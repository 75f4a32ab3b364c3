/*
 * Finds enemy rows by name; the pointer is valid only while list is unchanged.
 */
#include "enemies/EnemiesDefine.h"

const EnemyDefine* EnemiesDefine::getEnemies(const std::string& name) const {
    for (const EnemyDefine& e : list) {
        if (e._name == name) return &e;
    }
    return nullptr;
}
