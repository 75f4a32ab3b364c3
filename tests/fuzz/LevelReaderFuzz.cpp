// Level files: any text is refused with a ContentError or gives a level inside the limits, whose lists the
// level controller and the pre-play panel can walk.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/enemies/EnemiesDefine.h"
#include "model/level/LevelData.h"
#include "model/level/LevelDataLimits.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

// Loaded once at start and then only read, so each input meets the same definitions.
EnemiesDefine enemies;

// The trap ends the process at once, which makes the fuzzer keep the input that broke the rule.
void check(bool holds) {
    if (!holds) __builtin_trap();
}

// Walks one turn the way the game does and holds each part to its limit. The sum is kept
// separately so that it can be compared with enemyCount: triples of 2 and 3 must give 5 both ways.
void checkTurn(const std::vector<std::string>& list) {
    int total = 0;
    for (const LevelData::EnemyTriple& t : LevelData::triples(list)) {
        check(!t.code.empty() && t.code.size() <= LevelDataLimits::maxKindCodeLength);
        check(t.count >= 1 && t.count <= LevelDataLimits::maxEnemiesPerTriple);
        check(t.level >= 0 && t.level <= LevelDataLimits::maxEnemyLevel);
        total += t.count;
    }
    check(total == LevelData::enemyCount(list) && total <= LevelDataLimits::maxEnemiesPerTurn);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setSink([](Log::Level, const std::string&) {});
    enemies.loadAuthored();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes have no closing zero, so the size is passed along.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<LevelData> level;
    // Only a ContentError counts as a refusal. Another exception leaves the function and is
    // reported as a failure.
    try {
        level = LevelData::fromText(text, "GameData/LevelData/1-1.json", "1-1");
    } catch (const ContentError&) {
        return 0;
    }
    checkTurn(level->turn1);
    checkTurn(level->turn2);
    checkTurn(level->turn3);
    checkTurn(level->boss);
    // The first two turns need at least two enemies each; turn 3 and the boss have no such minimum
    // here.
    check(LevelData::enemyCount(level->turn1) >= 2 && LevelData::enemyCount(level->turn2) >= 2);
    for (const auto* list : {&level->materialTurn1, &level->materialTurn2, &level->materialTurn3}) {
        for (const LevelData::MaterialPair& p : LevelData::pairs(*list)) {
            check(p.code >= 1 && p.code <= LevelData::materialCodeCount);
            check(p.count >= 1 && p.count <= LevelDataLimits::maxMaterialCount);
        }
    }
    check(!level->scroll.empty() &&
          level->scroll.size() <= static_cast<size_t>(LevelDataLimits::maxScrollIds));
    (void)level->enemyCodes();
    // Tries difficulties 0 to 2; the experience must not come out negative for any of them.
    for (int difficult = 0; difficult <= 2; ++difficult)
        check(level->killExp(enemies, difficult, 50) >= 0);
    // What the game stores of the level reads back the same.
    const std::string stored = level->toJson();
    // Compares the two written texts, so a member lost or changed on reading shows up without
    // comparing the fields one by one.
    LevelData again;
    RecordJson::read(again, RecordJson::parseObject(stored).value);
    check(again.toJson() == stored);
    return 0;
}
