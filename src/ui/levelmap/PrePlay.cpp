/*
 * Fills the panel before a level and turns its buttons into payments and results. When the panel
 * is shown, init() finds the selected level's record and copies its rewards into the widgets;
 * levelData_ and canSkip_ then decide what play() and onSkipClick() may do. Both look at the free
 * material slots before charging, and when these are short they raise a warning and leave a tag in
 * checkSlotFrom_, from which onIgnore() resumes. Playing pays energy and opens the loading canvas,
 * while a skip rolls its rewards into a LevelRun and hands that to the result screen.
 */
#include "ui/levelmap/PrePlay.h"

#include <algorithm>
#include <utility>

#include "model/ads/AdsController.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/GameConfig.h"
#include "model/data/SafeMath.h"
#include "model/data/TextContent.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/enemies/EnemyDefine.h"
#include "model/holder/DataHolder.h"
#include "model/items/GetScrollItemById.h"
#include "model/items/MainItemsDefine.h"
#include "model/level/HighScore.h"
#include "model/level/LevelData.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/run/LevelRun.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/result/GameResult.h"
#include "ui/result/LevelUpPopup.h"

namespace {

void setText(Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}

void showSlot(Image* icon, Text* label, const std::string& sprite, const std::string& value) {
    if (icon != nullptr) {
        icon->setSprite(sprite);
        icon->gameObject().setActive(true);
    }
    if (label != nullptr) {
        label->setText(value);
        label->gameObject().setActive(true);
    }
}

// Without a popup on screen the text is dropped, so callers must not rely on the player having
// seen it.
void notice(const std::string& text) {
    if (NotificationPopup::current() != nullptr) NotificationPopup::current()->onShow(text);
}

// Greyed when it cannot act; still pressed, so the press can say why.
void setSkipLook(Button* button, bool usable) {
    if (button == nullptr) return;
    if (Image* look = button->gameObject().getComponent<Image>())
        look->setColor(usable ? Color::white() : Color::grey());
}

// Map 1 and level 5 give "1-5", the form in which both the level records and the high scores are
// looked up.
std::string levelCode() {
    return std::to_string(DataHolder::selectedMap()) + "-" + std::to_string(DataHolder::selectedLevel());
}

} // namespace

void PrePlay::onEnable() {
    init();
}

// init() shows just the slots it fills, so whatever the previous level left visible has to be
// hidden here first.
void PrePlay::clear() {
    for (Image* icon : parts_.scrollIcons)
        if (icon != nullptr) icon->gameObject().setActive(false);
    for (Text* label : parts_.scrollNames)
        if (label != nullptr) label->gameObject().setActive(false);
    for (Image* icon : parts_.materialIcons)
        if (icon != nullptr) icon->gameObject().setActive(false);
    for (Text* label : parts_.materialNames)
        if (label != nullptr) label->gameObject().setActive(false);
    for (Text* text : {parts_.goldBonus, parts_.expBonus, parts_.name, parts_.title, parts_.des})
        setText(text, "");
    if (parts_.outSlotItems != nullptr) parts_.outSlotItems->setActive(false);
    // A warning left open from an earlier visit must not resume its play or skip on the level
    // shown now.
    checkSlotFrom_.clear();
}

void PrePlay::init() {
    clear();
    levelData_ = nullptr;
    DataHolder* holder = DataHolder::current();
    const std::string code = levelCode();
    if (holder != nullptr) {
        // The record stays owned by the data holder; levelData_ merely points into it, so it is
        // valid as long as the holder keeps that record.
        for (auto& level : holder->levelDatas())
            if (level && level->code == code) levelData_ = level.get();
    }
    // The bonus lasts until the map opens again, so a second panel does not offer it twice.
    if (Button* video = parts_.watchVideoBtn)
        video->gameObject().setActive(!DataHolder::watchedVideoAddStat());
    // A level without its record cannot be played: nothing is offered, nothing can be paid.
    if (parts_.playButton != nullptr) parts_.playButton->setInteractable(levelData_ != nullptr);
    // Reset before the early return below, so a level without a record cannot keep the skip right
    // of the one shown before it.
    setSkipLook(parts_.skipButton, canSkip_ = false);
    for (size_t i = 0; i < parts_.modeTitles.size(); ++i)
        if (GameObject* title = parts_.modeTitles[i])
            title->setActive(static_cast<int>(i) == DataHolder::difficulty());
    // Past this check the holder is known to exist too, since levelData_ is set from its records
    // alone; the code below uses it without testing again.
    if (levelData_ == nullptr) {
        Log::error("PrePlay: no level record " + code);
        return;
    }

    const auto best = HighScore::current().getRecord(code, DataHolder::difficulty());
    // The record is looked up per difficulty, so stars won on easy do not allow a skip on normal.
    canSkip_ = best && best->numStar > 0;
    setSkipLook(parts_.skipButton, canSkip_);

    const MainItemsDefine* items = holder->mainItemsDefine();
    const auto& scrollIds = GetScrollItemById::table();
    // Counts filled slots, not ids read: an unknown id is logged and passed over without leaving a
    // gap between the icons.
    size_t shown = 0;
    for (int id : levelData_->scroll) {
        if (shown >= parts_.scrollIcons.size()) break;
        const auto found = scrollIds.find(id);
        const ScrollItem* scroll =
            found != scrollIds.end() && items ? items->getScrollByCode(found->second) : nullptr;
        if (scroll == nullptr) {
            Log::error("PrePlay: level " + code + " names unknown scroll id " + std::to_string(id));
            continue;
        }
        const MainItem* product = items->getMainByCode(scroll->codeProduct);
        Text* label = shown < parts_.scrollNames.size() ? parts_.scrollNames[shown] : nullptr;
        showSlot(parts_.scrollIcons[shown], label, scroll->productIcon,
                 product != nullptr ? product->name : "");
        ++shown;
    }

    // Collects the materials of all three turns once, in order of first appearance: codes 3, 5 in
    // turn 1 and 5, 2 in turn 2 give 3, 5, 2.
    std::vector<int> materials;
    for (const auto* list :
         {&levelData_->materialTurn1, &levelData_->materialTurn2, &levelData_->materialTurn3})
        for (const LevelData::MaterialPair& pair : LevelData::pairs(*list))
            if (std::find(materials.begin(), materials.end(), pair.code) == materials.end())
                materials.push_back(pair.code);
    shown = 0;
    for (int material : materials) {
        if (shown >= parts_.materialIcons.size()) break;
        // Material codes start at 1 while the table starts at 0, so code 1 reads entry 0 and a
        // code equal to the table's size is still valid.
        if (items == nullptr || material < 1 || material > static_cast<int>(items->resourceItem.size())) {
            Log::error("PrePlay: level " + code + " names unknown material " + std::to_string(material));
            continue;
        }
        const ResourceItem& def = items->resourceItem[static_cast<size_t>(material - 1)];
        // There may be fewer labels than icons; an icon without one is shown alone.
        Text* label = shown < parts_.materialNames.size() ? parts_.materialNames[shown] : nullptr;
        showSlot(parts_.materialIcons[shown], label, def.icon, def.name);
        ++shown;
    }

    setText(parts_.goldBonus, std::to_string(levelData_->gold));
    // What the kills of the level pay at this difficulty, not the authored round figure.
    if (holder->enemiesDefine()) {
        // The skill bonus goes into the figure shown, and counts as 0 while there is no skill
        // data.
        const int bonus = holder->skillData() ? holder->skillData()->getEffectASkill("ADD-EXP") : 0;
        setText(parts_.expBonus, std::to_string(levelData_->killExp(*holder->enemiesDefine(),
                                                                    DataHolder::difficulty(), bonus)));
    }
    setText(parts_.name, code);
    setText(parts_.title, levelData_->nameLevel);
    setText(parts_.des, levelData_->description);
}

bool PrePlay::payEnergy() {
    DataHolder* holder = DataHolder::current();
    // Fails without a notice here: missing player data is not a shortage the player could mend.
    if (holder == nullptr || !holder->playerData()) return false;
    if (!holder->playerData()->spendEnergy(energyCost)) {
        notice(notEnoughtStaminaText);
        return false;
    }
    return true;
}

void PrePlay::play() {
    if (levelData_ == nullptr) return;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData() || !holder->inventory()) return;
    if (MyAdsManager* ads = MyAdsManager::current()) ads->ShowInter();
    // Checked before the energy is spent, so a player who turns back at the warning has paid
    // nothing.
    if (holder->inventory()->getFreeSlotResource() < slotsNeeded) {
        if (parts_.outSlotItems != nullptr) parts_.outSlotItems->setActive(true);
        // Remembers which button was pressed, because the warning is shared by play and skip and
        // onIgnore() has to continue the right one.
        checkSlotFrom_ = "PLAY";
        return;
    }
    // The notice has already been shown by payEnergy() when it fails for lack of energy, so there
    // is nothing more to report.
    if (!payEnergy()) return;
    holder->playerData()->increasePlayCount();
    if (parts_.canvasLoading != nullptr) parts_.canvasLoading->setActive(true);
}

void PrePlay::onIgnore() {
    if (parts_.outSlotItems != nullptr) parts_.outSlotItems->setActive(false);
    // Takes the tag and empties it in one step, so a second press finds nothing to resume and
    // cannot pay twice.
    const std::string from = std::exchange(checkSlotFrom_, std::string());
    if (from == "PLAY") {
        if (payEnergy() && parts_.canvasLoading != nullptr) parts_.canvasLoading->setActive(true);
    } else if (from == "SKIP") {
        // Passing false leaves out the slot check; with true the same warning would come straight
        // back.
        onSkipClick(false);
    }
}

// Refuses in order of what the player can do about it: level not won, slots short, tickets short.
// The ticket is taken last, and after it no branch returns early, so a paid skip runs through to
// its rewards.
void PrePlay::onSkipClick(bool checkSlot) {
    const LevelData* levelData = levelData_;
    if (levelData == nullptr) return;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData() || !holder->inventory()) return;
    PlayerData& player = *holder->playerData();
    if (!canSkip_) {
        notice(skipUnplayedText);
        return;
    }
    if (checkSlot && holder->inventory()->getFreeSlotResource() < slotsNeeded) {
        if (parts_.outSlotItems != nullptr) parts_.outSlotItems->setActive(true);
        checkSlotFrom_ = "SKIP";
        return;
    }
    if (!player.spendSkip(1)) {
        notice(notEnoughtSkipText);
        return;
    }
    GameResult* shown = result();
    // Must read the level before addExp() below can raise it, or the popup would have no old level
    // to compare with.
    if (LevelUpPopup::current() != nullptr) LevelUpPopup::current()->setCacheOldLevel(player.level());

    // What the level would have paid: each triple once, whatever its count.
    int exp = 0;
    // Coins and ruby are rolled once per triple, even for one whose enemy is unknown and adds no
    // experience. The upper end of Random::range is excluded, so a triple pays 2 to 24 coins.
    int coins = 0;
    int ruby = 0;
    for (const auto* list : {&levelData->turn1, &levelData->turn2, &levelData->turn3, &levelData->boss}) {
        for (const LevelData::EnemyTriple& t : LevelData::triples(*list)) {
            const EnemyDefine* def =
                holder->enemiesDefine() ? holder->enemiesDefine()->getEnemies(t.code) : nullptr;
            if (def != nullptr)
                exp = addClamped(exp, def->getExp(t.level));
            else
                Log::error("PrePlay: level " + levelData->code + " names unknown enemy " + t.code);
            coins = addClamped(coins, Random::range(2, 25));
            if (Random::range(1, 101) < GameConfig::percentRubyDropBase()) ruby = addClamped(ruby, 1);
        }
    }
    // A run of its own: the skipped level is paid as if it had been played.
    auto run = std::make_shared<LevelRun>();
    // Unlike the icons on the panel, repeated codes are not merged here: each pair adds its own
    // count to the run.
    for (const auto* list : {&levelData->materialTurn1, &levelData->materialTurn2, &levelData->materialTurn3})
        for (const LevelData::MaterialPair& pair : LevelData::pairs(*list))
            run->addMaterial(pair.code, pair.count);
    // One scroll is drawn from the level's list. An empty list has to be ruled out first, as there
    // would be no index to draw.
    if (!levelData->scroll.empty() && shown != nullptr) {
        const int id =
            levelData
                ->scroll[static_cast<size_t>(Random::range(0, static_cast<int>(levelData->scroll.size())))];
        // The level stores numeric ids while the result screen takes scroll codes, so the id is
        // translated through the same table init() uses.
        const auto& scrollIds = GetScrollItemById::table();
        const auto found = scrollIds.find(id);
        if (found != scrollIds.end())
            shown->pickUpScroll(found->second);
        else
            Log::error("PrePlay: level " + levelData->code + " names unknown scroll id " +
                       std::to_string(id));
    }

    // The totals are set before the run is attached, so the result screen has them by the time it
    // is shown.
    run->setEarnedExp(exp);
    run->setEarnedCoin(coins);
    run->setEarnedRuby(ruby);
    // The result keeps its best time under this name; a level played before must not get this one's.
    run->setLevelName(levelData->code);
    // Experience goes to the player directly; coins, ruby and materials travel in the run instead.
    player.addExp(exp);
    if (shown != nullptr) {
        shown->attachRun(run);
        shown->show(true);
    }
}

// Builds the screen on the first call and returns the same one afterwards. The canvas is switched
// on before the build, and without a canvas the answer is null, which onSkipClick() has to allow
// for.
GameResult* PrePlay::result() {
    if (gameResult_ == nullptr && parts_.resultCanvas != nullptr) {
        parts_.resultCanvas->setActive(true);
        gameResult_ = GameResult::build(parts_.resultCanvas->transform()).getComponent<GameResult>();
    }
    return gameResult_;
}

void PrePlay::closeForInventory() {
    if (parts_.outSlotItems != nullptr) parts_.outSlotItems->setActive(false);
    // With the tag gone, a later onIgnore() has nothing to resume.
    checkSlotFrom_.clear();
    gameObject().setActive(false);
}

// Makes an ads controller when there is none yet, so the request has somewhere to go. Both
// callbacks are written to work without the panel.
void PrePlay::watchVideo() {
    AdsController& ads =
        AdsController::current() != nullptr ? *AdsController::current() : AdsController::build();
    if (MyAdsManager* manager = MyAdsManager::current()) manager->setTypeAds(TypeAds::Adnum1);
    // The video ends frames later, maybe after this panel is gone.
    Handle<PrePlay> self(this);
    ads.showRewardVideo(
        [self] {
            // The bonus flag is static and is set whether or not the panel still exists; just
            // hiding the button needs the handle to resolve.
            DataHolder::setWatchedVideoAddStat(true);
            if (PrePlay* p = self.get(); p != nullptr && p->parts_.watchVideoBtn != nullptr)
                p->parts_.watchVideoBtn->gameObject().setActive(false);
        },
        [] { notice(TextContent::videoNotReady); });
}
