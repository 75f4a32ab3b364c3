#pragma once
#include <vector>

#include "model/chests/ChestType.h"
#include "model/items/ItemColor.h"
#include "platform/store/RecordJson.h"

class MainItemsDefine;

// One chest kind's rewards: materials and scrolls whose rarity lies in [minColor, maxColor].
struct Chest {
    ChestType type = ChestType::SILVER;
    ItemColor minColor = ItemColor::WHITE;
    ItemColor maxColor = ItemColor::WHITE;

    void fields(RecordFields& f) {
        f("type", type);
        f("minColor", minColor);
        f("maxColor", maxColor);
    }
};

// The chests' rarity ranges (read-only design table, assets/data/ChestsData.json), one per kind in kind
// order.
class ChestsData {
  public:
    std::vector<Chest> chests;

    void fields(RecordFields& f) { f("chests", chests); }

    // Reads the authored table and checks it against the catalogue; ContentError naming the file and the
    // chest when a kind is missing, out of order, or a range holds no material or no scroll (a chest must
    // never come up empty).
    void load(const MainItemsDefine& catalogue);
    // The same check on a table already in memory; `path` names it in the error.
    void check(const MainItemsDefine& catalogue, const std::string& path) const;

    const Chest& chest(ChestType type) const { return chests.at(static_cast<size_t>(type)); }
};
