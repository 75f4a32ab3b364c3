/*
 * Keeps the player's pieces, material stacks, scrolls and key stacks in four lists and applies the
 * rules for gaining, spending, selling and storing them. A pickup is routed by the item's runtime
 * type: pieces and scrolls need a free cell, while stackable goods first top up an unfilled stack
 * and spill the rest into new stacks made by the item factory. A sale finds the held entry by key,
 * prices it from the catalogue, pays through the player record and then removes it. The catalogue
 * therefore has to be in place before a load can filter entries or a sale can go through.
 */
#include "model/progression/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/data/Records.h"
#include "model/data/SafeMath.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"

namespace {

// Inventory matching is by containment; no material or key code contains another. An empty code would
// match every stack, so it matches none.
bool codeMatches(const std::string& held, const std::string& code) {
    return !code.empty() && held.find(code) != std::string::npos;
}

// Narrows a 64-bit sale total by saturating, so 3,000,000,000 becomes 2,147,483,647 instead of
// wrapping to a negative payment.
int clampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Full and part-filled stacks both count: matching stacks of 100, 100 and 30 give 230, and no
// match gives 0.
template <class Stack> int totalOf(const std::vector<Stack>& list, const std::string& code) {
    int total = 0;
    for (const Stack& s : list)
        if (codeMatches(s.code, code)) total = addClamped(total, s.number);
    return total;
}

// For matching stacks of 100, 100 and 40 this gives the index of the third. The -1 tells the
// adders that there is nothing to top up and a new stack has to be started.
template <class Stack> int firstUnfilled(const std::vector<Stack>& list, const std::string& code) {
    for (size_t i = 0; i < list.size(); ++i)
        if (codeMatches(list[i].code, code) && list[i].number < Inventory::stackSize)
            return static_cast<int>(i);
    return -1;
}

// Taking 130 from matching stacks of 100 and 80 empties the second, leaves 50 to find and cuts the
// first to 50. Emptied stacks stay in the list at zero until removeEmpty runs. When the stacks
// hold less than was asked, all of them end at zero and the shortfall is not reported, so a caller
// that needs the full number has to check the total first.
template <class Stack> void takeFromLast(std::vector<Stack>& list, const std::string& code, int number) {
    if (number <= 0) return;
    int remaining = number;
    // The test reads the index before lowering it, so the unsigned counter handles position 0 and
    // then stops; an empty list skips the loop.
    for (size_t i = list.size(); i-- > 0;) {
        Stack& s = list[i];
        if (!codeMatches(s.code, code)) continue;
        // An equal amount does not stop here: the stack drops to zero, nothing remains to be
        // taken, and earlier stacks keep their units.
        if (remaining < s.number) {
            s.number -= remaining;
            return;
        }
        remaining -= s.number;
        s.number = 0;
    }
}

template <class Stack> void removeEmpty(std::vector<Stack>& list) {
    std::erase_if(list, [](const Stack& s) { return s.number == 0; });
}

// The pointer leads into the vector itself, so changes through it change the owned stack, and it
// must not be kept across an insertion or removal.
template <class Stack> Stack* findKey(std::vector<Stack>& list, const std::string& key) {
    for (Stack& s : list)
        if (s.key == key) return &s;
    return nullptr;
}

// Only the key is checked here. The number has to lie between 1 and the stack's count, which
// sellAItem makes sure of before it pays.
template <class Stack> Outcome<> removeSold(std::vector<Stack>& list, const std::string& key, int number) {
    Stack* s = findKey(list, key);
    if (!s) return Outcome<>::refused(Refusal::NoSuchItem);
    s->number -= number;
    if (s->number == 0) std::erase_if(list, [&](const Stack& e) { return e.key == key; });
    return {};
}

// Needs the current records and their player part to exist; neither pointer is tested.
PlayerData& player() {
    return *Records::current()->playerData;
}

// The caller gets the same refusal as for an item that is not held, so the log entry is what tells
// the two cases apart.
Outcome<> refuseUnknown(const std::string& code) {
    Log::error("Inventory: no definition for \"" + code + "\"; nothing sold");
    return Outcome<>::refused(Refusal::NoSuchItem);
}

} // namespace

// Returns the lists, open cells and free keys to their starting state, hands out the six starters
// and then repairs the player's slots if the player record outlived this one.
void Inventory::initFirstTime() {
    // The six pieces, their key counters and the slots that wear them are stored together.
    PrefsTransaction starters;
    mainItems_.clear();
    resourceItems_.clear();
    scrollItems_.clear();
    attritionItems_.clear();
    // The open counts have to be set before the pickups below, because pickUpAItem drops a piece
    // that finds no free cell. Six starters in 19 cells leave 13 free.
    currentOpenSlotMainItem_ = 19;
    currentOpenSlotResource_ = 19;
    currentOpenSlotAttrition_ = 19;
    freeKey_ = {0, 0, 0};
    // This order gives the keys |1 to |6 that the player record's starting slots name.
    struct Starter {
        const char* code;
        MainItemType slot;
    };
    static constexpr Starter starterSet[] = {
        {"ARMOR-TITAN-WHITE", MainItemType::ARMOR},   {"RING-TITAN-WHITE", MainItemType::RING},
        {"AMULET-TITAN-WHITE", MainItemType::AMULET}, {"SHOE-TITAN-WHITE", MainItemType::SHOE},
        {"PANTS-TITAN-WHITE", MainItemType::PANTS},   {"GLOVER-TITAN-WHITE", MainItemType::GLOVER}};
    for (const Starter& s : starterSet)
        pickUpAItem(ItemFactory::makeAMainItem(s.code));
    save();

    // A record started over on a later start (unreadable or gone) takes the old pieces with it, while the
    // new starters get new keys: a slot that wore one of the lost pieces now wears the new starter of
    // its kind, as on a first start. A slot the player had emptied stays empty.
    const Records::Parts* records = Engine::exists() ? Records::current() : nullptr;
    // The slots are touched only when this object is the live inventory and a player record
    // exists; any other instance stops after filling itself.
    if (!records || records->inventory != this || !records->playerData) return;
    PlayerData& p = *records->playerData;
    bool moved = false;
    for (const Starter& s : starterSet) {
        const std::string* slot = p.slotOf(s.slot);
        // The list holds just the new starters at this point, so a key that is found already names
        // one of them and the slot is left as it is.
        if (!slot || *slot == "EMPTY" || getMainItemByKey(*slot)) continue;
        auto piece = std::find_if(mainItems_.begin(), mainItems_.end(),
                                  [&](const MainItemInven& m) { return m.code == s.code; });
        if (piece == mainItems_.end()) continue;
        Log::warning("Inventory started over: the slot that wore " + *slot + " now wears " + piece->key);
        p.setSlotKey(s.slot, piece->key);
        moved = true;
    }
    // One save covers all the slots moved above, and it falls inside the same transaction as the
    // new pieces.
    if (moved) p.save();
}

// The lists must be filled before they can be filtered. The filter does not save, so the stored
// record keeps the dropped entries until the inventory is next saved.
void Inventory::loadFromPref() {
    DataModel::loadFromPref();
    dropUnknownCodes();
}

// Without a catalogue every code would look unknown and the whole inventory would go, so in that
// case nothing is dropped.
void Inventory::dropUnknownCodes() {
    const MainItemsDefine* define = ItemFactory::catalogue();
    if (!define) return;
    // Shared by the four lists; the predicate passed in asks the catalogue lookup that belongs to
    // the list's own kind.
    auto drop = [](auto& list, auto known, const char* kind) {
        std::erase_if(list, [&](const auto& item) {
            if (known(item.code)) return false;
            Log::error("Inventory: no definition for " + std::string(kind) + " \"" + item.code + "\" (" +
                       item.key + "); entry skipped");
            return true;
        });
    };
    drop(
        mainItems_, [&](const std::string& c) { return define->getMainByCode(c) != nullptr; }, "equipment");
    drop(
        resourceItems_, [&](const std::string& c) { return define->getResByCode(c) != nullptr; }, "material");
    drop(
        scrollItems_, [&](const std::string& c) { return define->getScrollByCode(c) != nullptr; }, "scroll");
    drop(
        attritionItems_, [&](const std::string& c) { return define->getAttrByCode(c) != nullptr; },
        "consumable");
}

// The runtime type picks the list, so the argument must be a full instance of one of the four
// kinds. An empty code is what the factory's index and random makers give when they find no entry.
void Inventory::pickUpAItem(const ItemInven& item) {
    if (item.code.empty()) {
        Log::error("Inventory: an item without a code was dropped");
    } else if (auto* main = dynamic_cast<const MainItemInven*>(&item)) {
        if (getFreeSlotMain() >= 1) mainItems_.push_back(*main);
    } else if (auto* res = dynamic_cast<const ResourceItemInven*>(&item)) {
        addToResourceItem(*res);
    } else if (auto* scroll = dynamic_cast<const ScrollItemInven*>(&item)) {
        // Scrolls use the same cells as material stacks: with 19 open, 4 scrolls and 15 stacks
        // leave no room.
        if (getFreeSlotResource() >= 1) scrollItems_.push_back(*scroll);
    } else if (auto* attr = dynamic_cast<const AttritionItemInven*>(&item)) {
        addToAttriItem(*attr);
    }
    save();
}

// Picking up 250 with an unfilled stack of 70 fills that stack to 100, which leaves 220: two new
// stacks of 100 and one of 20. The arriving instance's own key is not kept, since units join an
// existing stack or go into newly made ones.
void Inventory::addToResourceItem(const ResourceItemInven& item) {
    if (item.number <= 0) return;
    // Held in 64 bits so that adding the stack's units to a number near the int limit cannot
    // overflow.
    int64_t n = item.number;
    const int i = getLastResourceItem(item.code);
    if (i != -1) {
        ResourceItemInven& s = resourceItems_[static_cast<size_t>(i)];
        // A sum of exactly 100 still fits, so 60 and 40 make one full stack and no new one.
        if (n + s.number <= stackSize) {
            s.number += static_cast<int>(n);
            return;
        }
        n = n + s.number - stackSize;
        s.number = stackSize;
    }
    // Hundreds that find no free cell are lost; once the grid is full the rest would be lost too.
    for (int64_t k = n / stackSize; k > 0; --k) {
        // Asked again each round because every new stack uses up a cell, and asked before the
        // maker runs so that no key number is spent on a stack without a place.
        if (getFreeSlotResource() < 1) return;
        resourceItems_.push_back(ItemFactory::makeAResItem(item.code, stackSize));
    }
    const int r = static_cast<int>(n % stackSize);
    if (r >= 1 && getFreeSlotResource() >= 1)
        resourceItems_.push_back(ItemFactory::makeAResItem(item.code, r));
}

// Splits like the material version but checks no cells: 80 units added to a stack of 30 make one
// stack of 100 and a new one of 10.
void Inventory::addToAttriItem(const AttritionItemInven& item) {
    if (item.number <= 0) return;
    int64_t n = item.number;
    const int i = getLastAttrItem(item.code);
    if (i != -1) {
        AttritionItemInven& s = attritionItems_[static_cast<size_t>(i)];
        if (n + s.number <= stackSize) {
            s.number += static_cast<int>(n);
            return;
        }
        n = n + s.number - stackSize;
        s.number = stackSize;
    }
    // Keys are never refused for lack of room.
    for (int64_t k = n / stackSize; k > 0; --k)
        attritionItems_.push_back(ItemFactory::makeAAttrItem(item.code, stackSize));
    const int r = static_cast<int>(n % stackSize);
    if (r >= 1) attritionItems_.push_back(ItemFactory::makeAAttrItem(item.code, r));
}

// Can be negative when a stored record holds more pieces than open cells, which is why callers
// compare with 1 and do not test for zero.
int Inventory::getFreeSlotMain() const {
    return currentOpenSlotMainItem_ - static_cast<int>(mainItems_.size());
}

int Inventory::getFreeSlotResource() const {
    return currentOpenSlotResource_ - static_cast<int>(scrollItems_.size()) -
           static_cast<int>(resourceItems_.size());
}

int Inventory::getAllResByCode(const std::string& code) const {
    return totalOf(resourceItems_, code);
}
int Inventory::getAllAttrByCode(const std::string& code) const {
    return totalOf(attritionItems_, code);
}

// A stack left at zero still takes up a cell and can be topped up by a later pickup until
// clearResList removes it.
void Inventory::minusResourceItem(const std::string& code, int number) {
    takeFromLast(resourceItems_, code, number);
}

void Inventory::minusAttrItem(const std::string& code, int number) {
    takeFromLast(attritionItems_, code, number);
    clearAttrList();
    save();
}

void Inventory::clearResList() {
    removeEmpty(resourceItems_);
}
bool Inventory::hasScrollItem(const std::string& key) const {
    return std::any_of(scrollItems_.begin(), scrollItems_.end(),
                       [&](const ScrollItemInven& s) { return s.key == key; });
}

// An unknown key removes nothing and is not reported; hasScrollItem gives that answer beforehand.
void Inventory::removeScrollItem(const std::string& key) {
    std::erase_if(scrollItems_, [&](const ScrollItemInven& s) { return s.key == key; });
}

void Inventory::clearAttrList() {
    removeEmpty(attritionItems_);
}

int Inventory::getLastResourceItem(const std::string& code) const {
    return firstUnfilled(resourceItems_, code);
}
int Inventory::getLastAttrItem(const std::string& code) const {
    return firstUnfilled(attritionItems_, code);
}

ResourceItemInven* Inventory::getResbyKey(const std::string& key) {
    return findKey(resourceItems_, key);
}
AttritionItemInven* Inventory::getAttbyKey(const std::string& key) {
    return findKey(attritionItems_, key);
}

Outcome<> Inventory::removeFromResourceItem(const ResourceItemInven& item) {
    return removeSold(resourceItems_, item.key, item.number);
}
Outcome<> Inventory::removeFromAttItem(const AttritionItemInven& item) {
    return removeSold(attritionItems_, item.key, item.number);
}

// The request supplies the key and, for stacks, the number to sell. The price comes from the held
// entry's code, so a different code in the request does not change what is paid.
Outcome<> Inventory::sellAItem(const ItemInven& item) {
    // The gold and the removal are stored together.
    PrefsTransaction sale;
    const MainItemsDefine* define = ItemFactory::catalogue();
    // Everything is checked before the gold is paid, so a refused sale pays nothing.
    if (auto* main = dynamic_cast<const MainItemInven*>(&item)) {
        const std::string key = main->key;
        auto it = std::find_if(mainItems_.begin(), mainItems_.end(),
                               [&](const MainItemInven& m) { return m.key == key; });
        if (it == mainItems_.end()) return Outcome<>::refused(Refusal::NoSuchItem);
        const MainItem* d = define ? define->getMainByCode(it->code) : nullptr;
        if (!d) return refuseUnknown(item.code);
        // Selling leaves the player's slots alone: a slot may keep the key of a sold piece, which
        // every reader treats as no piece.
        player().addGold(d->sellValue);
        mainItems_.erase(it);
        save();
        return {};
    }
    if (auto* scroll = dynamic_cast<const ScrollItemInven*>(&item)) {
        auto it = std::find_if(scrollItems_.begin(), scrollItems_.end(),
                               [&](const ScrollItemInven& s) { return s.key == scroll->key; });
        if (it == scrollItems_.end()) return Outcome<>::refused(Refusal::NoSuchItem);
        const ScrollItem* d = define ? define->getScrollByCode(it->code) : nullptr;
        if (!d) return refuseUnknown(item.code);
        player().addGold(d->sellValue);
        scrollItems_.erase(it);
        save();
        return {};
    }
    if (auto* res = dynamic_cast<const ResourceItemInven*>(&item)) {
        ResourceItemInven* stack = getResbyKey(res->key);
        // From a stack of 40, requests for 1 to 40 units pass, while 0 and 41 are refused.
        if (!stack || res->number < 1 || res->number > stack->number)
            return Outcome<>::refused(Refusal::NoSuchItem);
        const ResourceItem* d = define ? define->getResByCode(stack->code) : nullptr;
        if (!d) return refuseUnknown(item.code);
        // Multiplied in 64 bits and then clamped: 100 units at 30,000,000 would not fit in an int
        // and pay the int maximum instead.
        player().addGold(clampToInt(static_cast<int64_t>(d->sellValue) * res->number));
        (void)removeFromResourceItem(*res); // held: checked above
        save();
        return {};
    }
    if (auto* attr = dynamic_cast<const AttritionItemInven*>(&item)) {
        AttritionItemInven* stack = getAttbyKey(attr->key);
        if (!stack || attr->number < 1 || attr->number > stack->number)
            return Outcome<>::refused(Refusal::NoSuchItem);
        const AttritionItem* d = define ? define->getAttrByCode(stack->code) : nullptr;
        if (!d) return refuseUnknown(item.code);
        player().addGold(clampToInt(static_cast<int64_t>(d->sellValue) * attr->number));
        (void)removeFromAttItem(*attr); // held: checked above
        save();
        return {};
    }
    save();
    return {};
}

// All three grids share one cap. With 19 cells open and a cap of 52, adding 50 gives 69, which is
// cut to 52.
void Inventory::extendSlot(TypeExtend type, int number) {
    switch (type) {
    case TypeExtend::MAIN:
        currentOpenSlotMainItem_ = std::min(addClamped(currentOpenSlotMainItem_, number), maxSlotMainItem_);
        break;
    case TypeExtend::MATERIAL:
        currentOpenSlotResource_ = std::min(addClamped(currentOpenSlotResource_, number), maxSlotMainItem_);
        break;
    case TypeExtend::ATTRITION:
        currentOpenSlotAttrition_ = std::min(addClamped(currentOpenSlotAttrition_, number), maxSlotMainItem_);
        break;
    }
    save();
}

// Gives the owned piece itself, so an edit through the pointer lasts only if the inventory is
// saved afterwards. Adding or removing pieces can leave the pointer dangling.
MainItemInven* Inventory::getMainItemByKey(const std::string& key) {
    return findKey(mainItems_, key);
}

const MainItemInven* Inventory::getMainItemByKey(const std::string& key) const {
    for (const MainItemInven& m : mainItems_)
        if (m.key == key) return &m;
    return nullptr;
}

// Compares whole codes, unlike the containment match used for stacks. With several pieces of one
// code the first wins, and the index holds only until the list changes.
int Inventory::getIDMainItemByCode(const std::string& code) const {
    for (size_t i = 0; i < mainItems_.size(); ++i)
        if (mainItems_[i].code == code) return static_cast<int>(i);
    return -1;
}

// Sets the entry to value and does not add to what was there; ids 0 to 2 exist, and any other is
// logged and changes nothing.
void Inventory::addFreeKey(int id, int value) {
    if (id >= 0 && id < static_cast<int>(freeKey_.size()))
        freeKey_[static_cast<size_t>(id)] = value;
    else
        Log::error("Inventory: no free key kind " + std::to_string(id));
    save();
}

// Only an entry of exactly 1 counts as a key in hand.
bool Inventory::hasFreeKey() const {
    return std::any_of(freeKey_.begin(), freeKey_.end(), [](int v) { return v == 1; });
}

void Inventory::addEntry(const ItemInven& item) {
    if (auto* main = dynamic_cast<const MainItemInven*>(&item))
        mainItems_.push_back(*main);
    else if (auto* res = dynamic_cast<const ResourceItemInven*>(&item))
        resourceItems_.push_back(*res);
    else if (auto* scroll = dynamic_cast<const ScrollItemInven*>(&item))
        scrollItems_.push_back(*scroll);
    else if (auto* attr = dynamic_cast<const AttritionItemInven*>(&item))
        attritionItems_.push_back(*attr);
}

void Inventory::setOpenSlots(TypeExtend type, int cells) {
    switch (type) {
    case TypeExtend::MAIN:
        currentOpenSlotMainItem_ = cells;
        break;
    case TypeExtend::MATERIAL:
        currentOpenSlotResource_ = cells;
        break;
    case TypeExtend::ATTRITION:
        currentOpenSlotAttrition_ = cells;
        break;
    }
}

int Inventory::openSlots(TypeExtend type) const {
    switch (type) {
    case TypeExtend::MAIN:
        return currentOpenSlotMainItem_;
    case TypeExtend::MATERIAL:
        return currentOpenSlotResource_;
    case TypeExtend::ATTRITION:
        return currentOpenSlotAttrition_;
    }
    // Reached only by a value that is none of the three named grids.
    return 0;
}
