#pragma once
#include <string>

#include "model/items/ItemInven.h"

class MainItem;

// One owned piece of equipment, level 0..10.
class MainItemInven : public ItemInven {
  public:
    static constexpr int maxLevel = 10;

    int level = 0;

    void fields(RecordFields& f) override {
        ItemInven::fields(f);
        f("level", level);
    }

    // "+" followed by the level, e.g. "+3".
    std::string getLevelString() const { return "+" + std::to_string(level); }

    // The definition of this piece from the catalogue, or none.
    const MainItem* getDefine() const;

    // Price and success percent of the step from the current level; -1 when there is no such step
    // (maximum level, no definition, no price row). A gold price of -1 also means "not for gold".
    int getGoldCostUpgradeNextLevel() const;
    int getRubyCostUpgradeNextLevel() const;
    int getPercentSuccess() const;
    bool canUpgradeWithGold() const;
    bool canUpgradeWithRuby() const;
    // One paid attempt; a lost attempt throws GameError("FAIL") with the price already taken.
    // An attempt that is not allowed does nothing.
    void upgradeGold();
    void upgradeRuby();

  private:
    // A won attempt: the new level, saved, the stats and the progress counters.
    void raiseLevel();
};
