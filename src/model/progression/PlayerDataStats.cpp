// Equipment slots and the stat computation of the player record.
#include <cstdint>

#include "model/data/CounterFather.h"
#include "model/data/Records.h"
#include "model/data/SafeMath.h"
#include "model/items/MainItem.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "platform/core/Log.h"

namespace {
// The order in which equipment options are applied; percent options compound, so it matters.
constexpr MainItemType statSlotOrder[] = {MainItemType::ARMOR, MainItemType::AMULET, MainItemType::RING,
                                          MainItemType::PANTS, MainItemType::SHOE,   MainItemType::GLOVER};

// The definition of an equipped piece; a code the catalogue lacks is logged and the piece skipped.
const MainItem* definitionOf(const MainItemInven& item) {
    const Records::Parts* records = Records::current();
    const MainItem* define = records != nullptr && records->mainItemsDefine
                                 ? records->mainItemsDefine->getMainByCode(item.code)
                                 : nullptr;
    // Missing records or a missing catalogue end up here too, so callers need only one null test
    // for every way the lookup can fail.
    if (define == nullptr)
        Log::error("PlayerData: no equipment definition for " + item.code + " (" + item.key + ")");
    return define;
}

// Gives null while there are no records. calHP, calAtk, calDEF and getDamageBonus then work from a
// base of 0.
const PlayerDefine* curve() {
    const Records::Parts* records = Records::current();
    return records != nullptr ? records->playerDefine : nullptr;
}

// The product is formed in 64 bits because base * percent can pass the range of int before the
// division brings it down. The division truncates toward zero: 5 percent of 99 is 495 / 100 = 4,
// and of -99 it is -4.
int percentOf(int base, int percent) {
    return static_cast<int>(static_cast<int64_t>(base) * percent / 100);
}
} // namespace

// Shares the switch of slotOf, so a new slot is added in one place. Casting const away is legal
// because this method runs on a non-const object.
std::string* PlayerData::mutableSlotOf(MainItemType type) {
    return const_cast<std::string*>(static_cast<const PlayerData*>(this)->slotOf(type));
}

// Returns the address of the member itself, so a write through mutableSlotOf changes the record. A
// type without a slot gives null, which the callers test before they dereference.
const std::string* PlayerData::slotOf(MainItemType type) const {
    switch (type) {
    case MainItemType::ARMOR:
        return &armorSlot_;
    case MainItemType::RING:
        return &ringSlot_;
    case MainItemType::GLOVER:
        return &gloverSlot_;
    case MainItemType::AMULET:
        return &amuletSlot_;
    case MainItemType::PANTS:
        return &pantsSlot_;
    case MainItemType::SHOE:
        return &shoeSlot_;
    }
    return nullptr;
}

// A slot holds only the key of a piece. The piece is looked up in the inventory on each call, so
// its current level is seen and no pointer is kept here between calls.
MainItemInven* PlayerData::getItemByType(MainItemType type) const {
    const std::string* slot = slotOf(type);
    const Records::Parts* records = Records::current();
    if (slot == nullptr || records == nullptr || !records->inventory) return nullptr;
    return records->inventory->getMainItemByKey(*slot);
}

// A plain comparison of keys, without a look into the inventory. After unequip the slot equals
// "EMPTY", so that text as key would give true.
bool PlayerData::isEquipped(MainItemType type, const std::string& key) const {
    const std::string* slot = slotOf(type);
    return slot != nullptr && *slot == key;
}

// The new key overwrites the old one, so swapping a piece needs no unequip first. The slot must be
// written before reCalStat, which reads the slots again to build the stats.
void PlayerData::equip(MainItemType type, const std::string& key) {
    std::string* slot = mutableSlotOf(type);
    if (slot == nullptr) {
        Log::error("PlayerData.equip: no slot " + std::to_string(static_cast<int>(type)));
        return;
    }
    *slot = key;
    reCalStat();
}

// "EMPTY" is stored as the key of a slot with nothing in it. The stats are then rebuilt from the
// remaining slots rather than reduced by what the piece gave.
void PlayerData::unequip(MainItemType type) {
    std::string* slot = mutableSlotOf(type);
    if (slot == nullptr) {
        Log::error("PlayerData.unequip: no slot " + std::to_string(static_cast<int>(type)));
        return;
    }
    *slot = "EMPTY";
    reCalStat();
}

// Writes the key without recomputing or saving, unlike equip. The stats keep their old values
// until reCalStat runs, and a type without a slot is ignored silently.
void PlayerData::setSlotKey(MainItemType type, const std::string& key) {
    if (std::string* slot = mutableSlotOf(type)) *slot = key;
}

// Each option works on the running total. With base 100, armor adding 20 gives 120 and a ring of
// 10 percent then adds 12, which makes 132. The ring first would give 110 and then 130, so
// changing statSlotOrder changes the stats of players.
int PlayerData::withEquipment(int base, IncreaTarget target) const {
    int s = base;
    for (MainItemType type : statSlotOrder) {
        const MainItemInven* item = getItemByType(type);
        // An unresolved slot or an undefined piece adds nothing, and the other slots still count.
        if (item == nullptr) continue;
        const MainItem* define = definitionOf(*item);
        if (define == nullptr) continue;
        for (const OptionItem& option : define->optionItem) {
            if (option.increTarget != target) continue;
            // The bonus depends on the level of the owned piece, while the option itself comes
            // from the shared definition.
            const int v = option.getValue(item->level);
            if (option.type == TypeBonus::ADD)
                s = addClamped(s, v);
            else if (option.type == TypeBonus::PERCENT)
                s = addClamped(s, percentOf(s, v));
        }
    }
    return s;
}

// The passive skill comes last and counts on the total with equipment: 132 with an effect of 5
// percent gains 660 / 100 = 6 and ends at 138. Without records, a save entry or a definition, the
// equipment total is returned as it is.
int PlayerData::calStat(int curve, IncreaTarget target, const std::string& skillCode) const {
    int s = withEquipment(curve, target);
    const Records::Parts* records = Records::current();
    if (records == nullptr || !records->skillData || !records->skillDefine) return s;
    const SkillSave* save = records->skillData->getASkill(skillCode);
    // An unlearned skill stops here, so entry 0 of its effect table is not applied.
    if (save == nullptr || save->level < 1) return s;
    const SkillPassive* passive = records->skillDefine->getPassive(skillCode);
    if (passive == nullptr) {
        Log::error("SkillDefine: no passive skill " + skillCode);
        return s;
    }
    return addClamped(s, percentOf(s, passive->getEffectValue(save->level)));
}

// The skill code must match both the save entry and the passive definition, otherwise the skill
// part drops out. The same holds for calAtk and calDEF.
void PlayerData::calHP() {
    const PlayerDefine* define = curve();
    hp_ = calStat(define ? define->getHP(level_) : 0, IncreaTarget::HP, "ADD-HP");
    save();
}

void PlayerData::calAtk() {
    const PlayerDefine* define = curve();
    atk_ = calStat(define ? define->getATK(level_) : 0, IncreaTarget::ATK, "ADD-ATK");
    save();
}

void PlayerData::calDEF() {
    const PlayerDefine* define = curve();
    def_ = calStat(define ? define->getDEF(level_) : 0, IncreaTarget::DEF, "ADD-DEF");
    save();
}

// Needed after any change to the level, the slots, the worn pieces or the three passives, since
// hp_, atk_ and def_ are stored results. The notification comes last, when all three are up to
// date, and is left out when there is no current CounterFather.
void PlayerData::reCalStat() {
    calHP();
    calAtk();
    calDEF();
    if (CounterFather::current() != nullptr) CounterFather::changePlayerStat();
}

// Returns only what the equipment adds, not the total attack. With a curve value of 100, a flat 20
// and 10 percent give 20 + 10 = 30, where withEquipment would have raised the stat by 32. Nothing
// is stored, so each call walks the slots again.
int PlayerData::getDamageBonus() const {
    const PlayerDefine* define = curve();
    const int base = define ? define->getATK(level_) : 0;
    int bonus = 0;
    // Percent options count on the curve value alone here: no compounding, no skill.
    for (MainItemType type : statSlotOrder) {
        const MainItemInven* item = getItemByType(type);
        if (item == nullptr) continue;
        const MainItem* itemDefine = definitionOf(*item);
        if (itemDefine == nullptr) continue;
        for (const OptionItem& option : itemDefine->optionItem) {
            if (option.increTarget != IncreaTarget::ATK) continue;
            const int v = option.getValue(item->level);
            if (option.type == TypeBonus::ADD)
                bonus = addClamped(bonus, v);
            else if (option.type == TypeBonus::PERCENT)
                bonus = addClamped(bonus, percentOf(base, v));
        }
    }
    return bonus;
}
