#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"

// The stat curve, the experience table and the VIP thresholds: authored, stored on the first run.
class PlayerDefine : public DataModel {
  public:
    static constexpr int maxLevel = 99;

    // One row per level (0-based): comma-separated integers, index 3 = experience to reach that level.
    std::vector<std::string> playerStats;
    int baseDef = 0;
    int baseDamage = 0;
    int baseHp = 0;
    double increDefPerLevel = 0.0;    // percent per level
    double increDamagePerLevel = 0.0; // percent per level
    double increHpPerLevel = 0.0;     // percent per level
    std::vector<float> iapGiftPoint;  // purchase total of each VIP tier, ascending

    std::string typeName() const override { return "PlayerDefine"; }
    void fields(RecordFields& f) override;
    void initFirstTime() override {}

    int getATK(int curlevel) const { return curveValue(baseDamage, increDamagePerLevel, curlevel); }
    int getDEF(int curlevel) const { return curveValue(baseDef, increDefPerLevel, curlevel); }
    int getHP(int curlevel) const { return curveValue(baseHp, increHpPerLevel, curlevel); }
    // Value `type` of row `level`; 0 (and a logged error) when the table lacks it.
    int getValueStat(int level, int type) const;
    int getEXP(int curlevel) const { return getValueStat(curlevel, 3); }

    // (1 + g/100)^L in double, then times B in single precision, truncated toward zero.
    static int curveValue(int base, double growthPercent, int level);
};
