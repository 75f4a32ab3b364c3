/*
 * Collects rewards and spends resources in the menu between two levels, working on the current
 * DataHolder, and decides whether a defeat may be continued with rubies. Spending runs in a fixed
 * order: crafting and chests come first, then the best pieces are put on, and only then does money
 * go into worn pieces and skills, so that it is not spent on a piece about to be replaced.
 * Purchases are made one at a time, with candidates and prices read afresh for each. The ruby
 * reserve ties spending to continuing: ruby purchases leave at least the amount that continueMode
 * asks for.
 */
#include "ui/autopilot/CampaignPolicy.h"

#include <limits>

#include "model/chests/ChestType.h"
#include "model/events/AchievementDefine.h"
#include "model/gifts/GiftPayout.h"
#include "model/holder/DataHolder.h"
#include "model/items/MainItem.h"
#include "model/progression/AchievementData.h"
#include "model/progression/Inventory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/progression/Skill.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "play/level/LevelContinues.h"
#include "ui/treasure/ChestManager.h"

namespace {
// name() picks from this list by position, so "balanced" must stay at 0 and "none" at 1. named()
// compares with its own literals, so a renamed policy has to be changed there too.
const std::vector<std::string> policyNames{"balanced", "none"};

// No more purchases than this between two levels: a guard, a player never gets near it.
constexpr int purchaseLimit = 500;
// Rubies kept back for continues: the balanced player buys a continue only with the dearest one covered.
constexpr int continueReserve = LevelContinues::rubies_value.back();

// The order matters on a full tie: when two worn pieces have the same level and the same gold
// price, buyCheapestStep keeps the one whose slot comes first here.
constexpr MainItemType equipSlots[] = {MainItemType::ARMOR,  MainItemType::GLOVER, MainItemType::RING,
                                       MainItemType::AMULET, MainItemType::PANTS,  MainItemType::SHOE};

// Dereferences without a check. spend() returns early when there is no holder or no player record,
// and the private steps below rely on that.
DataHolder& holder() {
    return *DataHolder::current();
}

// Rarity is the numeric value of the definition's color, so the order of that enum decides what
// wearBest prefers. A piece without a definition gets -1.
int rarity(const MainItemInven& item) {
    const MainItem* define = item.getDefine();
    return define ? static_cast<int>(define->color) : -1;
}
} // namespace

// The match is exact and case-sensitive; "Balanced" gives nullopt, not a default policy.
std::optional<CampaignPolicy> CampaignPolicy::named(const std::string& name) {
    if (name == "balanced") return CampaignPolicy(Kind::Balanced);
    if (name == "none") return CampaignPolicy(Kind::None);
    return std::nullopt;
}

const std::vector<std::string>& CampaignPolicy::names() {
    return policyNames;
}

const std::string& CampaignPolicy::name() const {
    return policyNames[kind_ == Kind::Balanced ? 0 : 1];
}

// Holding exactly the reserve is enough, which fits buyWithRuby: it may spend down to the reserve
// but not below it.
AutoPilot::Continue CampaignPolicy::continueMode(int rubyHeld) const {
    if (kind_ == Kind::None) return AutoPilot::Continue::None;
    return rubyHeld >= continueReserve ? AutoPilot::Continue::Ruby : AutoPilot::Continue::None;
}

// kind_ is not consulted here, so the "none" policy collects as well.
void CampaignPolicy::collect() const {
    DataHolder* data = DataHolder::current();
    if (data == nullptr || !data->playerData()) return;
    // The loop walks a copy of the list while claims go to the live data, so a claim that changes
    // the list cannot invalidate the loop. The achievements below are walked the same way.
    if (MissionData* missions = data->missionData())
        for (const MissionData::MissionSave& entry : std::vector(missions->missions()))
            missions->claim(entry.code);
    if (AchievementData* achievements = data->achievementData())
        for (const AchievementData::AchievementSave& entry : std::vector(achievements->achievements()))
            // An achievement climbs one step per claim; several steps may be reached at once.
            for (int step = 0; step < 100 && achievements->reward(entry.code); ++step) {
            }
    PlayerData& player = *data->playerData();
    // The day is asked for again after each payment, and a negative one means nothing is left to
    // take. Any outcome other than Paid leaves the loop, since the same day could otherwise be
    // offered forever.
    for (int day = player.getCanRewardDaily(); day >= 0; day = player.getCanRewardDaily())
        if (GiftPayout::collectDaily(day) != GiftOutcome::Paid) break;
    for (int id = 0; id < PlayerData::grownGiftCount; ++id)
        if (player.canRewardGrownUp(id)) GiftPayout::collectGrowth(id);
    // Only a free key count of exactly 1 opens the chest. The inventory is checked as well because
    // the free keys are kept there.
    if (ChestManager* chests = ChestManager::current(); chests && data->inventory())
        for (int kind = 0; kind < freeChestKinds; ++kind)
            if (data->inventory()->freeKey()[static_cast<size_t>(kind)] == 1)
                chests->freex1(static_cast<ChestType>(kind));
}

void CampaignPolicy::spend() const {
    if (kind_ == Kind::None || DataHolder::current() == nullptr || !holder().playerData()) return;
    craftAll();
    openChests();
    wearBest();
    for (int n = 0; n < purchaseLimit && buyCheapestStep(); ++n) {
    }
}

void CampaignPolicy::craftAll() const {
    Inventory* inventory = holder().inventory();
    if (inventory == nullptr) return;
    // A craft removes its scroll, so the list is walked again after each one.
    for (bool crafted = true; crafted;) {
        // Cleared at the start of each pass, so the first pass without a craft ends the loop.
        // Crafting three scrolls takes four passes, the last of which finds nothing. A scroll
        // whose craft fails does not stop the pass; the next one is tried.
        crafted = false;
        for (const ScrollItemInven& scroll : inventory->scrollItems())
            if (scroll.canCraft() && scroll.craft()) {
                crafted = true;
                break;
            }
    }
}

void CampaignPolicy::openChests() const {
    ChestManager* chests = ChestManager::current();
    Inventory* inventory = holder().inventory();
    if (chests == nullptr || inventory == nullptr) return;
    for (int kind = 0; kind < chestTypeCount; ++kind) {
        const char* key = ChestKinds::keyCode[static_cast<size_t>(kind)];
        // The screen refuses without a key or without room; each open takes one key.
        for (int held = inventory->getAllAttrByCode(key); held > 0; --held) {
            chests->useX1Key(static_cast<ChestType>(kind));
            // Stops when an open took no key. With 3 keys, a successful open leaves 2, and the
            // loop goes on with held at 2; a refused one leaves 3, and 3 >= 3 breaks instead of
            // pressing again in vain.
            if (inventory->getAllAttrByCode(key) >= held) break;
        }
    }
}

void CampaignPolicy::wearBest() const {
    PlayerData& player = *holder().playerData();
    Inventory* inventory = holder().inventory();
    if (inventory == nullptr) return;
    for (MainItemType type : equipSlots) {
        const MainItemInven* worn = player.getItemByType(type);
        // Starting from the worn piece means another must be strictly better to replace it, so
        // equal pieces are not swapped. A rarity 3 piece at level 1 beats a rarity 2 piece at
        // level 10. With an empty slot, the first piece of the type is taken as the one to beat.
        const MainItemInven* best = worn;
        for (const MainItemInven& item : inventory->mainItems()) {
            const MainItem* define = item.getDefine();
            if (define == nullptr || define->getItemType() != type) continue;
            // A rarer piece, or the same rarity further upgraded.
            if (best == nullptr || rarity(item) > rarity(*best) ||
                (rarity(item) == rarity(*best) && item.level > best->level))
                best = &item;
        }
        // Equipping waits until the walk over the inventory is done, so whatever it changes cannot
        // disturb that loop.
        if (best != nullptr && best != worn) player.equip(type, best->key);
    }
}

// Tries one purchase and returns whether it went through; false ends the loop in spend(). One
// piece and one skill are chosen first, then their prices decide which is tried.
bool CampaignPolicy::buyCheapestStep() const {
    PlayerData& player = *holder().playerData();
    // The weakest worn piece that gold can raise.
    MainItemInven* piece = nullptr;
    for (MainItemType type : equipSlots) {
        MainItemInven* worn = player.getItemByType(type);
        if (worn == nullptr || worn->level >= MainItemInven::maxLevel ||
            worn->getGoldCostUpgradeNextLevel() < 0)
            continue;
        // The level comes first and the price only breaks ties: a level 3 piece costing 500 is
        // chosen over a level 4 piece costing 100.
        if (piece == nullptr || worn->level < piece->level ||
            (worn->level == piece->level &&
             worn->getGoldCostUpgradeNextLevel() < piece->getGoldCostUpgradeNextLevel()))
            piece = worn;
    }
    // A missing candidate counts as the dearest possible price, so the other one wins the
    // comparison below.
    const int piecePrice = piece ? piece->getGoldCostUpgradeNextLevel() : std::numeric_limits<int>::max();

    // The skill the tree offers: the lowest one that can be raised, first in tree order.
    SkillSave* skill = nullptr;
    int skillPrice = std::numeric_limits<int>::max();
    if (SkillData* skills = holder().skillData(); skills && holder().skillDefine()) {
        for (SkillSave& save : skills->skillSaves) {
            // Called before canUpgrade is asked. buyWithRuby does not call it itself and runs only
            // after this loop.
            save.calCondition();
            const Skill* define = holder().skillDefine()->getSkill(save.code);
            if (define == nullptr || !save.canUpgrade() || save.level >= Skill::maxLevel) continue;
            const int price = define->getGoldNextLevel(save.level);
            if (price < 0) continue;
            if (skill == nullptr || save.level < skill->level) {
                skill = &save;
                skillPrice = price;
            }
        }
    }

    // With a piece at 300 and a skill at 200, this test fails and the skill is tried first; if the
    // skill cannot be bought with gold, the piece gets its turn further down. Rubies are
    // considered only when neither can be bought with gold.
    if (piece != nullptr && piecePrice <= skillPrice && piece->canUpgradeWithGold())
        return static_cast<bool>(piece->upgradeGold());
    if (skill != nullptr && skill->canUpgradeGold()) {
        // Success requires the level to have risen, whatever upgrade returns, so that spend() does
        // not repeat a step that changes nothing.
        const int before = skill->level;
        // Learning one line of a fork locks the others: the tree's order decides, as a player reading it.
        return skill->upgrade(0) && skill->level > before;
    }
    if (piece != nullptr && piece->canUpgradeWithGold()) return static_cast<bool>(piece->upgradeGold());
    return buyWithRuby();
}

bool CampaignPolicy::buyWithRuby() const {
    PlayerData& player = *holder().playerData();
    // Rubies beyond the continue reserve go where gold cannot: the weakest worn piece, then the skill tree.
    MainItemInven* piece = nullptr;
    for (MainItemType type : equipSlots) {
        MainItemInven* worn = player.getItemByType(type);
        // The price is taken off before comparing. With a reserve of 100, a player holding 120 may
        // pay 20 but not 30.
        if (worn == nullptr || !worn->canUpgradeWithRuby() ||
            player.ruby() - worn->getRubyCostUpgradeNextLevel() < continueReserve)
            continue;
        if (piece == nullptr || worn->level < piece->level) piece = worn;
    }
    if (piece != nullptr) return static_cast<bool>(piece->upgradeRuby());
    SkillData* skills = holder().skillData();
    if (skills == nullptr || !holder().skillDefine()) return false;
    // Unlike the pieces, skills are not ranked by level: the first in tree order whose purchase
    // raises its level is taken, and a failed one passes the turn to the next.
    for (SkillSave& save : skills->skillSaves) {
        const Skill* define = holder().skillDefine()->getSkill(save.code);
        if (define == nullptr || !save.canUpgradeRuby() ||
            player.ruby() - define->getRubyNextLevel(save.level) < continueReserve)
            continue;
        const int before = save.level;
        if (save.upgrade(1) && save.level > before) return true;
    }
    return false;
}
