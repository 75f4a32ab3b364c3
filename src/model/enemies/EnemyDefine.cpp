/*
 * Scales an enemy's level 0 stats to the level and difficulty being played. Each stat is grown
 * first, the difficulty's share is taken from the grown value, and for experience the percent
 * bonus comes last, so the steps compound.
 */
#include "model/enemies/EnemyDefine.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/data/GameConfig.h"
#include "model/data/SafeMath.h"

namespace {
// The share a difficulty adds, truncated and computed in float as the tuning values are.
int difficultyBonus(int value, int difficult) {
    // Stays zero for any difficulty other than 1 or 2, which adds nothing.
    float factor = 0.0f;
    if (difficult == 1)
        factor = GameConfig::difficultyNormal();
    else if (difficult == 2)
        factor = GameConfig::difficultyHard();
    return static_cast<int>(factor * static_cast<float>(value));
}
} // namespace

int EnemyDefine::getExp(int level) const {
    return grow(exp, level);
}

int EnemyDefine::grow(int value, int level) const {
    const double grown = static_cast<double>(value) * std::pow(static_cast<double>(increase), level);
    // Negated so that infinity and NaN also end at the maximum; converting them to int would be
    // undefined.
    if (!(grown < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (grown < static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(grown);
}

int EnemyDefine::atDifficulty(int value, int level, int difficult) const {
    const int grown = grow(value, level);
    return addClamped(grown, difficultyBonus(grown, difficult));
}

int EnemyDefine::killExp(int level, int difficult, int bonusPercent) const {
    return withExpBonus(atDifficulty(exp, level, difficult), bonusPercent);
}

int EnemyDefine::withExpBonus(int exp, int bonusPercent) {
    // Widened before multiplying so the product cannot overflow int; 15 experience at 10 percent
    // gives 150 / 100 = 1, so 16.
    return addClamped(exp, static_cast<int64_t>(bonusPercent) * exp / 100);
}
