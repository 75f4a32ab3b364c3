/*
 * Scales enemy values by level as value * increase^level, cut to the int range: 100 with increase
 * 1.5 at level 2 gives 225.
 */
#include "enemies/EnemyDefine.h"

#include <cmath>
#include <limits>

int EnemyDefine::getExp(int level) const {
    return grow(exp, level);
}

int EnemyDefine::grow(int value, int level) const {
    const double grown = static_cast<double>(value) * std::pow(static_cast<double>(increase), level);
    // Written as a negated test so that NaN, which fails every comparison, also ends up at the
    // maximum instead of reaching the cast.
    if (!(grown < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (grown < static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(grown);
}
