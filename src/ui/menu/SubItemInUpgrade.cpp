#include "ui/menu/SubItemInUpgrade.h"

#include <string>

#include "model/holder/DataHolder.h"
#include "model/items/CustomInt.h"
#include "model/items/MainItem.h"
#include "model/progression/MainItemInven.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "model/progression/PlayerData.h"
#include "ui/menu/UpgradeUIController.h"

namespace {
constexpr const char* noPrice = "---";
constexpr float disabledAlpha = 0.9f;

void setShown(const Behaviour* widget, bool shown) {
    if (widget != nullptr) widget->gameObject().setActive(shown);
}
void setText(Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}
} // namespace

void SubItemInUpgrade::onEnable() {
    if (successEffect != nullptr) successEffect->setActive(false);
    if (failEffect != nullptr) failEffect->setActive(false);
    setUI();
}

void SubItemInUpgrade::setUI() {
    DataHolder* holder = DataHolder::current();
    item = holder != nullptr && holder->playerData() ? holder->playerData()->getItemByType(typeItem) : nullptr;
    const MainItem* define = item != nullptr ? item->getDefine() : nullptr;
    if (item != nullptr && (define == nullptr || define->optionItem.empty())) {
        Log::error("upgrade screen: no main stat for " + item->code);
        item = nullptr;
    }
    if (item == nullptr) {
        drawEmpty();
        return;
    }
    const OptionItem& stat = define->optionItem.front();
    setShown(icon, true);
    if (icon != nullptr) icon->setSprite(define->icon);
    setShown(type, true);
    setText(type, stat.getTypeString());
    setShown(oldStat, true);
    setText(oldStat, stat.getOldString(item->level));
    setShown(level, true);
    setText(level, item->getLevelString());
    if (item->level >= MainItemInven::maxLevel) {
        setShown(newStat, false);
        setShown(buyGold, false);
        setShown(buyRuby, false);
        setText(goldCost, noPrice);
        setText(rubyCost, noPrice);
        return;
    }
    setShown(newStat, true);
    setText(newStat, stat.getNewString(item->level));
    setShown(buyRuby, true);
    setText(rubyCost, CustomInt::toString(item->getRubyCostUpgradeNextLevel()));
    const int goldPrice = item->getGoldCostUpgradeNextLevel();
    setShown(buyGold, goldPrice != -1);
    setText(goldCost, goldPrice == -1 ? std::string(noPrice) : CustomInt::toString(goldPrice));
    setBuyable(buyGold, goldCost, item->canUpgradeWithGold());
    setBuyable(buyRuby, rubyCost, item->canUpgradeWithRuby());
}

void SubItemInUpgrade::drawEmpty() {
    setShown(icon, false);
    setShown(type, false);
    setShown(oldStat, false);
    setShown(newStat, false);
    setShown(level, false);
    setShown(buyGold, false);
    setShown(buyRuby, false);
    setText(goldCost, noPrice);
    setText(rubyCost, noPrice);
}

void SubItemInUpgrade::setBuyable(Button* button, Text* price, bool can) {
    const float alpha = can ? 1.0f : disabledAlpha;
    if (button != nullptr) {
        button->setInteractable(can);
        if (Image* face = button->gameObject().getComponent<Image>()) face->setAlpha(alpha);
    }
    if (price != nullptr) price->setAlpha(alpha);
}

void SubItemInUpgrade::onClickGold() { attempt(&MainItemInven::upgradeGold); }

void SubItemInUpgrade::onClickRuby() { attempt(&MainItemInven::upgradeRuby); }

void SubItemInUpgrade::attempt(Outcome<UpgradeOutcome> (MainItemInven::*upgrade)()) {
    if (item == nullptr) return;
    const int before = item->level;
    const Outcome<UpgradeOutcome> outcome = (item->*upgrade)();
    if (outcome && outcome.value() == UpgradeOutcome::Failed) {
        showEffect(failEffect);
        return;
    }
    if (!outcome) Log::error("upgrade refused: " + std::string(refusalCode(outcome.error())));
    const bool grew = item != nullptr && item->level > before;
    redrawAll();
    // A refused attempt (not affordable, top level) changed nothing and is no success.
    if (grew) showEffect(successEffect);
}

void SubItemInUpgrade::redrawAll() {
    if (controller != nullptr)
        controller->SetUI();
    else
        setUI();
}

void SubItemInUpgrade::showEffect(GameObject* effect) {
    if (successEffect != nullptr) successEffect->setActive(false);
    if (failEffect != nullptr) failEffect->setActive(false);
    if (effect == nullptr) return;
    effect->setActive(true);
    stopRoutine(effectRoutine_);
    effectRoutine_ = startRoutine(hideEffect(effect));
}

Routine SubItemInUpgrade::hideEffect(GameObject* effect) {
    co_await WaitForSeconds{effectTime};
    effect->setActive(false);
}
