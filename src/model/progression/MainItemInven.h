#pragma once
#include <string>

#include "model/data/Refusal.h"
#include "model/items/ItemInven.h"

class MainItem;

// How a paid upgrade attempt ended; a lost roll is an ordinary end with the price taken.
enum class UpgradeOutcome { Upgraded, Failed, NotAllowed };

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
    // One paid attempt; a lost attempt keeps the price. An attempt that is not allowed does nothing; one the
    // player cannot pay for is refused.
    Outcome<UpgradeOutcome> upgradeGold();
    Outcome<UpgradeOutcome> upgradeRuby();

  private:
    // A won attempt: the new level, saved, the stats and the progress counters.
    void raiseLevel();
};
