#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/enemies/EnemyDefine.h"

// The enemy definition table: authored content, stored on the first run and read from the store afterwards.
class EnemiesDefine : public DataModel {
  public:
    // The largest table the game accepts, far beyond the shipped one (in brackets), so real content never
    // meets a limit while a slip (an hp of 2e9, a speed of 0) is refused before anyone plays it.
    static constexpr std::size_t maxKinds = 200;     // (17)
    static constexpr std::size_t maxNameLength = 64; // (14)
    static constexpr int maxStat = 100000;           // hp, damage, defense, exp at level 0 (3200)
    static constexpr float maxSpeed = 10.0f;         // seconds per unit (0.5)
    static constexpr float maxIncrease = 2.0f;       // per enemy level (1.06)

    std::vector<EnemyDefine> list;

    std::string typeName() const override { return "EnemiesDefine"; }
    void fields(RecordFields& f) override { f("list", list); }
    void initFirstTime() override {}
    // The authored table (already in place) must keep the limits; a stored one that breaks them is kept
    // aside and the authored table played instead.
    void loadFromPref() override;

    // First row whose _name equals name, else none.
    const EnemyDefine* getEnemies(const std::string& name) const;
    // ContentError "<where>: member list[i].<field> ..." at the first row beyond the limits.
    void check(const std::string& where) const;
};
