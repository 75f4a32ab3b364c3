/*
 * Draws one upgrade row and runs its paid attempts. Each draw looks the worn piece up again by
 * slot and keeps it in item_, which the click handlers then use, so a press does nothing until a
 * draw has found a piece. Both buttons lead to attempt, which calls the given upgrade on that
 * piece and turns its outcome into an effect, a notice or a log line. Parts that were not wired
 * stay null and are skipped.
 */
#include "ui/menu/SubItemInUpgrade.h"

#include <string>

#include "model/data/Notices.h"
#include "model/holder/DataHolder.h"
#include "model/items/CustomInt.h"
#include "model/items/MainItem.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/menu/UpgradeUIController.h"

namespace {
constexpr const char* noPrice = "---";

// Takes the common base, so icons, texts and buttons can all be passed; a null widget is skipped.
void setShown(const Behaviour* widget, bool shown) {
    if (widget != nullptr) widget->gameObject().setActive(shown);
}
void setText(Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}
} // namespace

void SubItemInUpgrade::wire(const Parts& parts, MainItemType typeItem, UpgradeUIController* controller) {
    parts_ = parts;
    typeItem_ = typeItem;
    controller_ = controller;
}

void SubItemInUpgrade::onEnable() {
    if (parts_.successEffect != nullptr) parts_.successEffect->setActive(false);
    if (parts_.failEffect != nullptr) parts_.failEffect->setActive(false);
    setUI();
}

void SubItemInUpgrade::setUI() {
    DataHolder* holder = DataHolder::current();
    // Looked up on each draw, so a change of the worn piece reaches the row at its next setUI;
    // without player data the row counts as empty.
    item_ =
        holder != nullptr && holder->playerData() ? holder->playerData()->getItemByType(typeItem_) : nullptr;
    const MainItem* define = item_ != nullptr ? item_->getDefine() : nullptr;
    // A piece without a definition or without options has no main stat to draw. Clearing item_
    // makes the row draw as empty and also turns its buttons off, because attempt returns on null.
    if (item_ != nullptr && (define == nullptr || define->optionItem.empty())) {
        Log::error("upgrade screen: no main stat for " + item_->code);
        item_ = nullptr;
    }
    if (item_ == nullptr) {
        drawEmpty();
        return;
    }
    // The first option is the main stat; the check above guarantees that there is one.
    const OptionItem& stat = define->optionItem.front();
    setShown(parts_.icon, true);
    if (parts_.icon != nullptr) parts_.icon->setSprite(define->icon);
    setShown(parts_.type, true);
    setText(parts_.type, stat.getTypeString());
    setShown(parts_.oldStat, true);
    setText(parts_.oldStat, stat.getOldString(item_->level));
    setShown(parts_.level, true);
    setText(parts_.level, item_->getLevelString());
    // At the top level there is no next stat and no next price, so the row returns before asking
    // the piece for either cost.
    if (item_->level >= MainItemInven::maxLevel) {
        setShown(parts_.newStat, false);
        setShown(parts_.buyGold, false);
        setShown(parts_.buyRuby, false);
        setText(parts_.goldCost, noPrice);
        setText(parts_.rubyCost, noPrice);
        return;
    }
    // Shown explicitly, because an earlier draw at the top level or of an empty slot may have
    // hidden it.
    setShown(parts_.newStat, true);
    setText(parts_.newStat, stat.getNewString(item_->level));
    setShown(parts_.buyRuby, true);
    setText(parts_.rubyCost, CustomInt::toString(item_->getRubyCostUpgradeNextLevel()));
    // A gold price of -1 means the level is not sold for gold: the button is hidden and the label
    // reads "---". The ruby price has no such case here.
    const int goldPrice = item_->getGoldCostUpgradeNextLevel();
    setShown(parts_.buyGold, goldPrice != -1);
    setText(parts_.goldCost, goldPrice == -1 ? std::string(noPrice) : CustomInt::toString(goldPrice));
    setBuyable(parts_.buyGold, parts_.goldCost, item_->canUpgradeWithGold());
    setBuyable(parts_.buyRuby, parts_.rubyCost, item_->canUpgradeWithRuby());
}

void SubItemInUpgrade::drawEmpty() {
    setShown(parts_.icon, false);
    setShown(parts_.type, false);
    setShown(parts_.oldStat, false);
    setShown(parts_.newStat, false);
    setShown(parts_.level, false);
    setShown(parts_.buyGold, false);
    setShown(parts_.buyRuby, false);
    setText(parts_.goldCost, noPrice);
    setText(parts_.rubyCost, noPrice);
}

void SubItemInUpgrade::setBuyable(Button* button, Text* price, bool can) {
    // Both cases are written out because the widgets are reused: a label dimmed to 0.45 has to
    // return to 1.0 once the price is within reach.
    const float alpha = can ? 1.0f : disabledAlpha;
    // Still pressable: a press on a price out of reach says so.
    if (button != nullptr) {
        if (Image* face = button->gameObject().getComponent<Image>())
            face->setColor(can ? Color::white() : Color{0.5f, 0.5f, 0.5f, alpha});
    }
    if (price != nullptr) price->setAlpha(alpha);
}

void SubItemInUpgrade::onClickGold() {
    attempt(&MainItemInven::upgradeGold, notEnoughGoldText);
}

void SubItemInUpgrade::onClickRuby() {
    attempt(&MainItemInven::upgradeRuby, notEnoughRubyText);
}

// The upgrade comes in as a pointer to a member function, so gold and ruby share the handling of
// outcomes and differ only in the call and the notice text.
void SubItemInUpgrade::attempt(Outcome<UpgradeOutcome> (MainItemInven::*upgrade)(), const char* shortText) {
    if (item_ == nullptr) return;
    // Success is judged by the level itself: 4 before and 5 after is a gain, 4 and 4 is not.
    const int before = item_->level;
    const Outcome<UpgradeOutcome> outcome = (item_->*upgrade)();
    if (outcome && outcome.value() == UpgradeOutcome::Failed) {
        showEffect(parts_.failEffect);
        return;
    }
    // Refused for want of the currency, before paying or by the purse itself: the player is told.
    const bool shortOfMoney =
        outcome ? outcome.value() == UpgradeOutcome::NotAllowed && item_->level < MainItemInven::maxLevel
                : outcome.error() == Refusal::NotEnoughGold || outcome.error() == Refusal::NotEnoughRuby;
    // NotAllowed counts as a lack of money only below maxLevel, so a press at the top level posts
    // nothing.
    if (shortOfMoney) Notices::post({shortText, "", "", {}});
    // Refusals for other reasons go to the log only; the player sees no notice for them.
    if (!outcome && !shortOfMoney)
        Log::error("upgrade refused: " + std::string(refusalCode(outcome.error())));
    // Must be read before redrawAll, which looks item_ up again and may leave it null.
    const bool grew = item_->level > before;
    redrawAll();
    // A refused attempt (not affordable, top level) changed nothing and is no success.
    if (grew) showEffect(parts_.successEffect);
}

// Spending for one row can change what the others can afford, so the controller redraws them all;
// a row without a controller redraws only itself.
void SubItemInUpgrade::redrawAll() {
    if (controller_ != nullptr)
        controller_->setUI();
    else
        setUI();
}

void SubItemInUpgrade::showEffect(GameObject* effect) {
    // Both effects go first, so success and failure are never up together.
    if (parts_.successEffect != nullptr) parts_.successEffect->setActive(false);
    if (parts_.failEffect != nullptr) parts_.failEffect->setActive(false);
    if (effect == nullptr) return;
    effect->setActive(true);
    // The earlier timer has to stop: with a second press 0.6 s after the first, it would hide the
    // new effect after only 0.4 s.
    stopRoutine(effectRoutine_);
    effectRoutine_ = startRoutine(hideEffect(effect));
}

Routine SubItemInUpgrade::hideEffect(GameObject* effect) {
    co_await WaitForSeconds{effectTime};
    effect->setActive(false);
}
