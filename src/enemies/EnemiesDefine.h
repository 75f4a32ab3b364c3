#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "enemies/EnemyDefine.h"

// The enemy definition table: authored content, stored on the first run and read from the store afterwards.
class EnemiesDefine : public DataModel {
  public:
    std::vector<EnemyDefine> list;

    std::string typeName() const override { return "EnemiesDefine"; }
    void fields(RecordFields& f) override { f("list", list); }
    void initFirstTime() override {}

    // First row whose _name equals name, else none.
    const EnemyDefine* getEnemies(const std::string& name) const;
};
