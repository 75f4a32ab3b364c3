#include <gtest/gtest.h>

#include <algorithm>

#include "model/enemies/EnemiesDefine.h"
#include "model/holder/DataHolder.h"
#include "model/items/GetScrollItemById.h"
#include "model/items/MainItemsDefine.h"
#include "model/level/LevelData.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "support/TestEngine.h"

namespace {

struct Fight {
    int punches = 0;   // punches the hero needs for every enemy of the level
    int64_t taken = 0; // damage the hero takes if every enemy lands `hitsEach` hits
};

Fight fight(const LevelData& level, const EnemiesDefine& enemies, int heroDamage, int heroDef, int hitsEach) {
    Fight f;
    for (const auto* list : {&level.turn1, &level.turn2, &level.turn3, &level.boss}) {
        for (const auto& t : LevelData::triples(*list)) {
            const EnemyDefine* row = enemies.getEnemies(t.code);
            if (!row) continue;
            const int lv = std::max(t.level - 1, 0);
            const int hp = row->grow(row->hp, lv);
            const int perPunch = std::max(heroDamage - row->grow(row->defense, lv), 1);
            const int perHit = std::max(row->grow(row->damage, lv) - heroDef, 1);
            f.punches += t.count * ((hp + perPunch - 1) / perPunch);
            f.taken += static_cast<int64_t>(t.count) * hitsEach * perHit;
        }
    }
    return f;
}

TEST(LevelInGameTest, ANewPlayerCanWinTheFirstLevelButNotTheLast) {
    TestEngine t;
    DataHolder& h = t.holder();
    const PlayerData& p = *h.playerData();
    const int damage = p.atk() + h.skillData()->getDamageAskill("NORMAL-ATK");
    ASSERT_GT(damage, 0);
    ASSERT_GT(p.hp(), 0);
    ASSERT_EQ(h.levelDatas().size(), 40u);

    // 1-1 on easy: every enemy may land three hits and the hero still stands; well under a punch a second.
    const Fight first = fight(*h.levelDatas()[0], *h.enemiesDefine(), damage, p.def(), 3);
    EXPECT_LT(first.taken, p.hp());
    EXPECT_LE(first.punches, 60);
    // The last level of each chapter is out of reach without progress: one hit each already fells the hero.
    for (size_t last : {size_t{19}, size_t{39}}) {
        const Fight hard = fight(*h.levelDatas()[last], *h.enemiesDefine(), damage, p.def(), 1);
        EXPECT_GT(hard.taken, p.hp()) << h.levelDatas()[last]->code;
    }
}

TEST(LevelInGameTest, EveryLevelDropsScrollsAndMaterialsTheCatalogueHolds) {
    TestEngine t;
    DataHolder& h = t.holder();
    const auto& scrollIds = GetScrollItemById::table();
    ASSERT_GE(h.mainItemsDefine()->resourceItem.size(), 12u);
    for (const auto& level : h.levelDatas()) {
        for (int id : level->scroll) {
            auto it = scrollIds.find(id);
            ASSERT_NE(it, scrollIds.end()) << level->code;
            EXPECT_NE(h.mainItemsDefine()->getScrollByCode(it->second), nullptr)
                << level->code << " " << it->second;
        }
    }
}

} // namespace
