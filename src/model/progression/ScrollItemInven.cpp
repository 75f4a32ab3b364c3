/*
 * Checks and carries out the crafting of one recipe scroll. The recipe comes from the catalogue by
 * code, while the materials, the scroll itself and the free cell are looked up in the inventory.
 * craft makes every check before its first change, so a refusal leaves the inventory as it was.
 */
#include "model/progression/ScrollItemInven.h"

#include <map>
#include <string>

#include "model/data/Records.h"
#include "model/data/SafeMath.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/ScrollItem.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "platform/core/Log.h"

namespace {

Inventory* inventory() {
    const Records::Parts* records = Records::current();
    return records ? records->inventory : nullptr;
}

} // namespace

const ScrollItem* ScrollItemInven::getDefine() const {
    const MainItemsDefine* define = ItemFactory::catalogue();
    return define ? define->getScrollByCode(code) : nullptr;
}

// Sums the units per material before comparing. Two lines asking 3 and 4 of the same material need
// 7, and a stock of 5 would pass each line alone. A recipe without cost lines can be crafted.
bool ScrollItemInven::canCraft() const {
    const ScrollItem* recipe = getDefine();
    const Inventory* inv = inventory();
    if (!recipe || !inv) return false;
    // A material named on two lines must be held for both together.
    std::map<std::string, int> need;
    // A material met for the first time starts at 0, because operator[] of the map creates the
    // missing entry.
    for (const ScrollItem::ItemCostResource& line : recipe->getCostRes())
        need[line.code] = addClamped(need[line.code], line.cost);
    for (const auto& [material, units] : need)
        if (inv->getAllResByCode(material) < units) return false;
    return true;
}

Outcome<> ScrollItemInven::craft() const {
    Inventory* inv = inventory();
    const ScrollItem* recipe = getDefine();
    const MainItemsDefine* define = ItemFactory::catalogue();
    if (!inv || !recipe || !define) {
        Log::error("ScrollItemInven: no recipe for \"" + code + "\" (" + key + ")");
        return Outcome<>::refused(Refusal::NoSuchItem);
    }
    // A product the catalogue lacks would be dropped at the next start, the materials with it.
    if (!define->getMainByCode(recipe->codeProduct)) {
        Log::error("ScrollItemInven: \"" + code + "\" makes \"" + recipe->codeProduct +
                   "\", which is not in the catalogue; nothing crafted");
        return Outcome<>::refused(Refusal::NoSuchItem);
    }
    // The scroll must still be held under its key. Otherwise a stale copy of this object could
    // craft again after the scroll was used up.
    if (!inv->hasScrollItem(key)) return Outcome<>::refused(Refusal::NoSuchItem);
    if (!canCraft()) return Outcome<>::refused(Refusal::NotEnoughRes);
    if (inv->getFreeSlotMain() < 1) return Outcome<>::refused(Refusal::NoFreeSlot);

    // Copied first: removing the scroll may remove this very instance.
    const std::string scrollKey = key;
    // After removeScrollItem neither key nor code may be read, as this object may be gone. The
    // last two steps therefore use only the local copies.
    const std::string product = recipe->codeProduct;
    for (const ScrollItem::ItemCostResource& line : recipe->getCostRes())
        inv->minusResourceItem(line.code, line.cost);
    inv->removeScrollItem(scrollKey);
    inv->pickUpAItem(ItemFactory::makeAMainItem(product));
    return {};
}
