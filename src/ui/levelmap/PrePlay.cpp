#include "ui/levelmap/PrePlay.h"

#include <algorithm>
#include <utility>

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "model/data/GameError.h"
#include "play/run/LevelRun.h"
#include "model/data/SafeMath.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/enemies/EnemyDefine.h"
#include "ui/result/GameResult.h"
#include "ui/result/LevelUpPopup.h"
#include "model/items/GetScrollItemById.h"
#include "model/items/Inventory.h"
#include "model/items/MainItemsDefine.h"
#include "model/level/HighScore.h"
#include "model/level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "model/ads/AdsController.h"
#include "model/ads/MyAdsManager.h"
#include "ui/popups/NotificationPopup.h"
#include "model/data/TextContent.h"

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

void notice(const std::string& text) {
    if (NotificationPopup::current() != nullptr) NotificationPopup::current()->onShow(text);
}

std::string levelCode() {
    return std::to_string(DataHolder::selectedMap) + "-" + std::to_string(DataHolder::selectedlevel);
}

} // namespace

void PrePlay::onEnable() { init(); }

void PrePlay::clear() {
    for (Image* icon : scrollIcons)
        if (icon != nullptr) icon->gameObject().setActive(false);
    for (Text* label : scrollNames)
        if (label != nullptr) label->gameObject().setActive(false);
    for (Image* icon : materialIcons)
        if (icon != nullptr) icon->gameObject().setActive(false);
    for (Text* label : materialNames)
        if (label != nullptr) label->gameObject().setActive(false);
    for (Text* text : {goldBonus, expBonus, name, des})
        setText(text, "");
    if (outSlotItems != nullptr) outSlotItems->setActive(false);
    checkSlotFrom.clear();
}

void PrePlay::init() {
    clear();
    levelData = nullptr;
    DataHolder* holder = DataHolder::current();
    const std::string code = levelCode();
    if (holder != nullptr) {
        for (auto& level : holder->levelDatas)
            if (level && level->code == code) levelData = level.get();
    }
    // The bonus lasts until the map opens again, so a second panel does not offer it twice.
    if (watchVideoBtn != nullptr) watchVideoBtn->gameObject().setActive(!DataHolder::watchedVideoAddStat);
    // A level without its record cannot be played: nothing is offered, nothing can be paid.
    if (playButton != nullptr) playButton->setInteractable(levelData != nullptr);
    if (skipButton != nullptr) skipButton->setInteractable(false);
    for (size_t i = 0; i < modeTitles.size(); ++i)
        if (modeTitles[i] != nullptr) modeTitles[i]->setActive(static_cast<int>(i) == DataHolder::difficult);
    if (levelData == nullptr) {
        Log::error("PrePlay: no level record " + code);
        return;
    }

    const auto best = HighScore::current().getRecord(code, DataHolder::difficult);
    if (skipButton != nullptr) skipButton->setInteractable(best && best->numStar > 0);

    const MainItemsDefine* items = holder->mainItemsDefine.get();
    const auto& scrollIds = GetScrollItemById::table();
    size_t shown = 0;
    for (int id : levelData->scroll) {
        if (shown >= scrollIcons.size()) break;
        const auto found = scrollIds.find(id);
        const ScrollItem* scroll = found != scrollIds.end() && items ? items->getScrollByCode(found->second) : nullptr;
        if (scroll == nullptr) {
            Log::error("PrePlay: level " + code + " names unknown scroll id " + std::to_string(id));
            continue;
        }
        const MainItem* product = items->getMainByCode(scroll->codeProduct);
        showSlot(scrollIcons[shown], shown < scrollNames.size() ? scrollNames[shown] : nullptr, scroll->productIcon,
                 product != nullptr ? product->name : "");
        ++shown;
    }

    std::vector<int> materials;
    for (const auto* list : {&levelData->materialTurn1, &levelData->materialTurn2, &levelData->materialTurn3})
        for (const LevelData::MaterialPair& pair : LevelData::pairs(*list))
            if (std::find(materials.begin(), materials.end(), pair.code) == materials.end())
                materials.push_back(pair.code);
    shown = 0;
    for (int material : materials) {
        if (shown >= materialIcons.size()) break;
        if (items == nullptr || material < 1 || material > static_cast<int>(items->resourceItem.size())) {
            Log::error("PrePlay: level " + code + " names unknown material " + std::to_string(material));
            continue;
        }
        const ResourceItem& def = items->resourceItem[static_cast<size_t>(material - 1)];
        showSlot(materialIcons[shown], shown < materialNames.size() ? materialNames[shown] : nullptr, def.icon,
                 def.name);
        ++shown;
    }

    setText(goldBonus, std::to_string(levelData->gold));
    // What the kills of the level pay at this difficulty, not the authored round figure.
    if (holder->enemiesDefine) {
        const int bonus = holder->skillData ? holder->skillData->getEffectASkill("ADD-EXP") : 0;
        setText(expBonus,
                std::to_string(levelData->killExp(*holder->enemiesDefine, DataHolder::difficult, bonus)));
    }
    setText(name, code);
    setText(des, levelData->description);
}

bool PrePlay::payEnergy() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData) return false;
    try {
        holder->playerData->addEnergy(-energyCost);
    } catch (const GameError& e) {
        if (std::string(e.what()) != "NOT_ENOUGHT_ENERGY") throw;
        notice(notEnoughtStaminaText);
        return false;
    }
    return true;
}

void PrePlay::play() {
    if (levelData == nullptr) return;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData || !holder->inventory) return;
    if (MyAdsManager* ads = MyAdsManager::current()) ads->ShowInter();
    if (holder->inventory->getFreeSlotResource() < slotsNeeded) {
        if (outSlotItems != nullptr) outSlotItems->setActive(true);
        checkSlotFrom = "PLAY";
        return;
    }
    if (!payEnergy()) return;
    holder->playerData->increaPlayCount();
    if (canvasLoading != nullptr) canvasLoading->setActive(true);
}

void PrePlay::onIgnore() {
    if (outSlotItems != nullptr) outSlotItems->setActive(false);
    const std::string from = std::exchange(checkSlotFrom, std::string());
    if (from == "PLAY") {
        if (payEnergy() && canvasLoading != nullptr) canvasLoading->setActive(true);
    } else if (from == "SKIP") {
        onSkipClick(false);
    }
}

void PrePlay::onSkipClick(bool checkSlot) {
    if (levelData == nullptr) return;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData || !holder->inventory) return;
    PlayerData& player = *holder->playerData;
    if (checkSlot && holder->inventory->getFreeSlotResource() < slotsNeeded) {
        if (outSlotItems != nullptr) outSlotItems->setActive(true);
        checkSlotFrom = "SKIP";
        return;
    }
    try {
        player.addSkip(-1);
    } catch (const GameError& e) {
        if (std::string(e.what()) != "NOT_ENOUGHT_SKIP") throw;
        notice(notEnoughtSkipText);
        return;
    }
    GameResult* shown = result();
    if (LevelUpPopup::current() != nullptr) LevelUpPopup::current()->cacheOldLevel = player.level;

    // What the level would have paid: each triple once, whatever its count.
    int exp = 0;
    int coins = 0;
    int ruby = 0;
    for (const auto* list : {&levelData->turn1, &levelData->turn2, &levelData->turn3, &levelData->boss}) {
        for (const LevelData::EnemyTriple& t : LevelData::triples(*list)) {
            const EnemyDefine* def = holder->enemiesDefine ? holder->enemiesDefine->getEnemies(t.code) : nullptr;
            if (def != nullptr)
                exp = addClamped(exp, def->getExp(t.level));
            else
                Log::error("PrePlay: level " + levelData->code + " names unknown enemy " + t.code);
            coins = addClamped(coins, Random::range(2, 25));
            if (Random::range(1, 101) < GameConfig::percentRubyDropBase) ruby = addClamped(ruby, 1);
        }
    }
    // A run of its own: the skipped level is paid as if it had been played.
    auto run = std::make_shared<LevelRun>();
    for (const auto* list : {&levelData->materialTurn1, &levelData->materialTurn2, &levelData->materialTurn3})
        for (const LevelData::MaterialPair& pair : LevelData::pairs(*list))
            run->addMaterial(pair.code, pair.count);
    if (!levelData->scroll.empty() && shown != nullptr) {
        const int id = levelData->scroll[static_cast<size_t>(Random::range(0, static_cast<int>(levelData->scroll.size())))];
        const auto& scrollIds = GetScrollItemById::table();
        const auto found = scrollIds.find(id);
        if (found != scrollIds.end())
            shown->itemEat.push_back(found->second);
        else
            Log::error("PrePlay: level " + levelData->code + " names unknown scroll id " + std::to_string(id));
    }

    run->setEarnedExp(exp);
    run->setEarnedCoin(coins);
    run->setEarnedRuby(ruby);
    // The result keeps its best time under this name; a level played before must not get this one's.
    run->setLevelName(levelData->code);
    player.addExp(exp);
    if (shown != nullptr) {
        shown->attachRun(run);
        shown->show(true);
    }
}

GameResult* PrePlay::result() {
    if (gameResult == nullptr && resultCanvas != nullptr) {
        resultCanvas->setActive(true);
        gameResult = GameResult::build(resultCanvas->transform()).getComponent<GameResult>();
    }
    return gameResult;
}

void PrePlay::watchVideo() {
    AdsController& ads = AdsController::current() != nullptr ? *AdsController::current() : AdsController::build();
    if (MyAdsManager* manager = MyAdsManager::current()) manager->typeAds = TypeAds::Adnum1;
    // The video ends frames later, maybe after this panel is gone.
    Handle<PrePlay> self(this);
    ads.showRewardVideo(
        [self] {
            DataHolder::watchedVideoAddStat = true;
            if (PrePlay* p = self.get(); p != nullptr && p->watchVideoBtn != nullptr)
                p->watchVideoBtn->gameObject().setActive(false);
        },
        [] { notice(TextContent::videoNotReady); });
}
