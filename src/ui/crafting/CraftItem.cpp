/*
 * Runs the crafting screen: it fills the workbench from the selected scroll, checks and pays for a
 * craft, and plays the animation that ends with the new piece. A selection goes through
 * onClickToAScroll, which keeps a copy of the scroll, its recipe and the product code;
 * clearSelection empties the three together. A craft is paid and stored before anything moves,
 * then blockCraft_ stays set until refresh, or until onDisable if the screen closes first. Widgets
 * are mostly tested for null before use, so a screen with some parts unwired still works.
 */
#include "ui/crafting/CraftItem.h"

#include <algorithm>
#include <utility>

#include "model/data/Announcements.h"
#include "model/data/TextContent.h"
#include "model/data/TutorialManager.h"
#include "model/holder/DataHolder.h"
#include "model/items/CustomInt.h"
#include "model/items/MainItem.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/NItemDefine.h"
#include "model/items/OutOfSlotItem.h"
#include "model/items/ResourceItem.h"
#include "model/items/ScrollItem.h"
#include "model/progression/Inventory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/crafting/GotItemPopup.h"
#include "ui/crafting/ResItemWrapper.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/menu/SoundManager.h"
#include "ui/popups/NotificationPopup.h"

namespace {
constexpr float orbSize = 40.0f;

void setShown(const Behaviour* widget, bool shown) {
    if (widget) widget->gameObject().setActive(shown);
}

void playSound(const std::string& name) {
    if (SoundManager* sound = SoundManager::current()) sound->playAudio(name);
}

// The result points into the inventory's own list, so use it at once and do not keep it over a
// change of that list. It is null when there is no inventory or the key is no longer held.
const ScrollItemInven* heldScroll(const std::string& key) {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->inventory()) return nullptr;
    const auto& list = holder->inventory()->scrollItems();
    auto it = std::find_if(list.begin(), list.end(), [&](const ScrollItemInven& s) { return s.key == key; });
    return it != list.end() ? &*it : nullptr;
}

// Reads the widget without a test, so the caller must pass one that exists.
Vec2 centreOf(const Behaviour* widget) {
    const Rect r = RectTransform::rectOf(widget->gameObject());
    return {r.x + r.width / 2, r.y + r.height / 2};
}
} // namespace

Signal<> CraftItem::onRefresh;
Current<CraftItem> CraftItem::current_;

CraftItem* CraftItem::current() {
    return current_.find();
}

void CraftItem::wire(Parts parts) {
    parts_ = std::move(parts);
    current_.set(this);
    // The end of "Craft" is the usual finish of a craft. The new piece is opened first because
    // openGetItem reads productCode_, while refresh wakes listeners that may change the selection.
    if (parts_.craftAnimator)
        parts_.craftAnimator->setEndCallback("Craft", [this] {
            openGetItem();
            refresh();
        });
}

// Static members outlive a single screen, so the signal's listeners and the remembered screen have
// to be dropped by hand.
void CraftItem::resetStatics() {
    onRefresh.removeAllListeners();
    current_ = {};
}

void CraftItem::onDestroy() {
    current_.clear(this);
}

void CraftItem::open(const ScrollItemInven* select) {
    // Copied: showing the screen redraws the lists, which may move the held scrolls.
    const std::optional<ScrollItemInven> wanted =
        select ? std::optional<ScrollItemInven>(*select) : std::nullopt;
    show();
    if (wanted) {
        // Looked up again by key, since the pointer passed in may be stale after show. If the
        // scroll is gone by now, the selection stays as show left it.
        if (const ScrollItemInven* held = heldScroll(wanted->key)) onClickToAScroll(held);
    }
}

void CraftItem::onEnable() {
    InventoryPopup::onEnable();
    hideEffects();
    // Zero means that no listener is registered. The test keeps a second onEnable without an
    // onDisable from adding another one, whose predecessor could then no longer be removed.
    if (refreshListener_ == 0)
        refreshListener_ = InventoryManager::onRefresh.addListener([this] {
            // A scroll that is no longer held gives null here, which clears the selection. During
            // a craft the selection is left alone, so the bench keeps showing what is being made.
            drawBalances();
            // A sale or a pickup elsewhere changes what is held; the lists follow on the next redraw.
            if (!blockCraft_ && currentScroll_) onClickToAScroll(heldScroll(currentScroll_->key));
        });
    drawBalances();
}

void CraftItem::onDisable() {
    InventoryManager::onRefresh.removeListener(refreshListener_);
    refreshListener_ = 0;
    // Closed while the animation played: the craft is made and stored, so only the show is cut short.
    if (blockCraft_) {
        // The routine is stopped before the effects are hidden; if it went on, it would light the
        // glow and play "Craft" after the clean-up. The panel with the new piece is not opened on
        // this path.
        stopRoutine(animation_);
        blockCraft_ = false;
        if (parts_.craftAnimator) parts_.craftAnimator->play("Idle");
        hideEffects();
    }
}

void CraftItem::drawBalances() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData()) return;
    if (parts_.goldTxt) parts_.goldTxt->setText(CustomInt::toString(holder->playerData()->gold()));
    if (parts_.rubyTxt) parts_.rubyTxt->setText(CustomInt::toString(holder->playerData()->ruby()));
}

void CraftItem::setPriceShown(Button* button, Image* icon, bool usable) {
    if (button) {
        button->setInteractable(usable);
        if (Image* face = button->gameObject().getComponent<Image>()) face->setAlpha(usable ? 1.0f : 0.45f);
    }
    setShown(icon, usable);
}

// The rarity is the index into the price row, and a type other than goldType reads the ruby row.
// With three prices in a row, color 2 gives the last one and color 3 gives -1. Zero is a valid
// price, so callers test for a negative value.
int CraftItem::priceOf(int type, int color) {
    DataHolder* holder = DataHolder::current();
    const NItemDefine* prices = holder ? holder->nItemDefine() : nullptr;
    if (!prices || color < 0) return -1;
    const std::vector<int>& row = type == goldType ? prices->goldCostToCraft : prices->rubyCostToCraft;
    const size_t i = static_cast<size_t>(color);
    return i < row.size() ? row[i] : -1;
}

void CraftItem::clearSelection() {
    currentScroll_.reset();
    item_ = nullptr;
    productCode_.clear();
    if (parts_.scrollIcon && !parts_.scrollLevels.empty())
        parts_.scrollIcon->setSprite(parts_.scrollLevels[0]);
    setShown(parts_.itemPreview, false);
    setShown(parts_.itemReward, false);
    if (parts_.productName) parts_.productName->setText("");
    setShown(parts_.goldCostTxt, false);
    setShown(parts_.rubyCostTxt, false);
    for (SlotRequire& row : parts_.slotRequires)
        row.hide();
    for (Text* line : parts_.productOptions)
        setShown(line, false);
    setPriceShown(parts_.craftGoldBtn, parts_.goldIcon, false);
    setPriceShown(parts_.craftRubyBtn, parts_.rubyIcon, false);
    if (parts_.needsLabel) parts_.needsLabel->setActive(false);
    // The hint tells an empty inventory apart from a missing choice: without any scrolls it says
    // where they come from, otherwise it asks for a pick.
    if (parts_.hintTxt) {
        DataHolder* holder = DataHolder::current();
        const bool none = !holder || !holder->inventory() || holder->inventory()->scrollItems().empty();
        parts_.hintTxt->setText(none ? noScrollText : pickScrollText);
        parts_.hintTxt->gameObject().setActive(true);
    }
    if (parts_.scrollList) parts_.scrollList->markSelected("");
}

// Redraws the whole bench for one scroll. A null scroll, missing definitions or an unknown code
// all end in clearSelection, but an error is logged just when a scroll was given.
void CraftItem::onClickToAScroll(const ScrollItemInven* scroll) {
    DataHolder* holder = DataHolder::current();
    const MainItemsDefine* define = holder ? holder->mainItemsDefine() : nullptr;
    const ScrollItem* recipe = scroll && define ? define->getScrollByCode(scroll->code) : nullptr;
    if (!recipe) {
        if (scroll) Log::error("CraftItem: no recipe for \"" + scroll->code + "\"");
        clearSelection();
        return;
    }
    // Stored as a copy, so the selection survives when the inventory moves or removes its scrolls;
    // the key in the copy finds the held one again.
    currentScroll_ = *scroll;
    item_ = recipe;
    productCode_ = recipe->codeProduct;
    const int color = static_cast<int>(recipe->color);
    setShown(parts_.hintTxt, false);

    const int gold = priceOf(goldType, color);
    // Any type but goldType means rubies, so goldType + 1 stands for them here and on the ruby
    // button.
    const int ruby = priceOf(goldType + 1, color);
    if (parts_.goldCostTxt) {
        parts_.goldCostTxt->setText(gold >= 0 ? std::to_string(gold) : "---");
        parts_.goldCostTxt->gameObject().setActive(true);
    }
    if (parts_.rubyCostTxt) {
        parts_.rubyCostTxt->setText(ruby >= 0 ? std::to_string(ruby) : "---");
        parts_.rubyCostTxt->gameObject().setActive(true);
    }
    // A button is usable as soon as its price exists. Whether the player can pay is found out in
    // craft, which then shows a notice.
    setPriceShown(parts_.craftGoldBtn, parts_.goldIcon, gold >= 0);
    setPriceShown(parts_.craftRubyBtn, parts_.rubyIcon, ruby >= 0);
    if (parts_.needsLabel) parts_.needsLabel->setActive(true);
    // A rarity without a picture keeps the previous one. A negative value becomes a huge size_t in
    // the cast and fails the same test.
    if (parts_.scrollIcon && static_cast<size_t>(color) < parts_.scrollLevels.size())
        parts_.scrollIcon->setSprite(parts_.scrollLevels[static_cast<size_t>(color)]);

    const MainItem* product = define->getMainByCode(recipe->codeProduct);
    if (!product)
        Log::error("CraftItem: \"" + recipe->code + "\" makes unknown \"" + recipe->codeProduct + "\"");
    if (parts_.productName) parts_.productName->setText(product ? product->name : "");
    for (Image* picture : {parts_.itemPreview, parts_.itemReward}) {
        if (!picture) continue;
        // With an unknown product the recipe's own icon stands in, and the name and option lines
        // stay empty.
        picture->setSprite(product ? product->icon : recipe->productIcon);
        picture->gameObject().setActive(true);
    }

    const Inventory* inv = holder->inventory();
    const auto& lines = recipe->getCostRes();
    // Rows and cost lines are paired by index: a recipe with two lines fills the first two of four
    // rows and hides the other two.
    for (size_t i = 0; i < parts_.slotRequires.size(); ++i) {
        SlotRequire& row = parts_.slotRequires[i];
        if (i >= lines.size()) {
            row.hide();
            continue;
        }
        const ResourceItem* material = define->getResByCode(lines[i].code);
        // A material without a definition is still listed, by its code and without an icon, so the
        // player sees that something is required.
        row.show(material ? material->icon : "", material ? material->name : lines[i].code,
                 inv ? inv->getAllResByCode(lines[i].code) : 0, lines[i].cost);
    }
    for (size_t i = 0; i < parts_.productOptions.size(); ++i) {
        Text* line = parts_.productOptions[i];
        if (!line) continue;
        const bool used = product && i < product->optionItem.size();
        line->setText(used ? product->optionItem[i].getOpDesRichText(0) : "");
        line->gameObject().setActive(used);
    }
    if (parts_.scrollList) parts_.scrollList->markSelected(scroll->key);
}

// Tells the player and changes nothing else; the caller has to return by itself.
void CraftItem::refuse(const std::string& text, const std::string& value, const std::string& sprite) {
    playSound("ButtonClick");
    if (NotificationPopup* popup = NotificationPopup::current())
        popup->onShow(text, value, sprite);
    else
        Log::warning("CraftItem: no message popup for \"" + text + "\"");
}

// The checks run from the cheapest to undo to the first real change: lock and tutorial, selection,
// free cell, materials, price. Nothing is spent until all of them have passed, and each failure
// returns with the selection intact.
void CraftItem::craft(int type) {
    if (blockCraft_ || TutorialManager::isTutorialing()) return;
    DataHolder* holder = DataHolder::current();
    if (!currentScroll_ || !item_ || !holder || !holder->inventory() || !holder->playerData()) return;
    Inventory& inv = *holder->inventory();
    PlayerData& player = *holder->playerData();

    // The new piece needs a cell of its own, so a full inventory is refused before any payment.
    if (inv.getFreeSlotMain() < 1) {
        playSound("ButtonClick");
        if (OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current())
            notice->init(OutOfSlotItem::TypeOut::CRAFT);
        else
            Log::warning("CraftItem: no full-inventory notice");
        return;
    }
    if (!currentScroll_->canCraft()) {
        refuse(notEnoughMaterialText);
        return;
    }
    const bool withGold = type == goldType;
    const int price = priceOf(type, static_cast<int>(item_->color));
    if (price < 0) {
        Log::error("CraftItem: no craft price for rarity " + std::to_string(static_cast<int>(item_->color)));
        return;
    }
    {
        // The price, the materials, the scroll, the new piece and the mission count are stored together.
        PrefsTransaction action;
        // Paying comes before making, so a player who is short of money keeps the scroll and the
        // materials.
        const Outcome<> paid = withGold ? player.spendGold(price) : player.spendRuby(price);
        if (!paid) {
            refuse(TextContent::rubyNotEnough, std::to_string(price), withGold ? "icon/gold" : "icon/ruby");
            return;
        }
        const Outcome<> made = currentScroll_->craft();
        if (!made) {
            // Checked above, so only a broken recipe gets here: the price goes back.
            Log::error("CraftItem: craft refused: " + std::string(refusalCode(made.error())));
            // The refund must go to the currency that was charged. It runs while the transaction
            // is still open, so payment and refund belong to the same action.
            if (withGold)
                player.addGold(price);
            else
                player.addRuby(price);
            return;
        }
        if (MissionData* missions = holder->missionData()) missions->addDone(nullptr, "CRAFT", 1);
        // Stored without the emptied stacks too, or a restart would count them as taken cells.
        inv.clearResList();
        inv.save();
    }
    // Sent after the block above has closed the transaction, so listeners run once the craft is
    // complete.
    Announcements::get().paid.emit(withGold ? Announcements::Payment::Gold : Announcements::Payment::Ruby);
    drawBalances();

    // Set before the routine starts; until it is cleared, further presses return at the first line
    // of craft.
    blockCraft_ = true;
    animation_ = startRoutine(craftAnimation());
}

// Orb i flies from the icon of requirement row i. Orbs whose row is hidden, missing or without an
// icon are switched off, so a recipe with two materials sends two orbs.
void CraftItem::shootOrbs() {
    if (!parts_.itemReward) return;
    const Vec2 target = centreOf(parts_.itemReward);
    for (size_t i = 0; i < parts_.orbs.size(); ++i) {
        GameObject* orb = parts_.orbs[i];
        if (!orb) continue;
        const bool used = i < parts_.slotRequires.size() && !parts_.slotRequires[i].isHide() &&
                          parts_.slotRequires[i].parts().icon;
        orb->setActive(used);
        if (!used) continue;
        const Vec2 from = centreOf(parts_.slotRequires[i].parts().icon);
        RectTransform* rect = orb->getComponent<RectTransform>();
        if (!rect) continue;
        rect->setLayout(RectTransformData::centeredAt(from.x, from.y, orbSize, orbSize));
        // The start, target and rect are captured by value because the tween keeps calling this
        // after shootOrbs has returned.
        Tween::value(*orb, 0.0f, 1.0f, orbFlight, [rect, from, target](float t) {
            // A little arc upwards on the way, so the orbs of both columns do not cross in a line.
            const float lift = 120.0f * t * (1.0f - t);
            // The lift is zero at both ends and greatest halfway: at t = 0.5 it is 120 * 0.5 * 0.5
            // = 30. It is subtracted because y grows downwards.
            rect->setLayout(RectTransformData::centeredAt(
                from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t - lift, orbSize, orbSize));
        });
    }
}

void CraftItem::hideEffects() {
    for (GameObject* orb : parts_.orbs)
        if (orb) {
            // Stopped before hiding, or an old flight could go on moving an orb that the next
            // craft has already placed.
            Tween::stopAll(*orb);
            orb->setActive(false);
        }
    if (parts_.glow) parts_.glow->setActive(false);
}

Routine CraftItem::craftAnimation() {
    shootOrbs();
    // The same length as the tweens in shootOrbs, so the orbs vanish as they reach the product.
    co_await WaitForSeconds{orbFlight};
    for (GameObject* orb : parts_.orbs)
        if (orb) orb->setActive(false);
    playSound("Unlock");
    if (parts_.glow) parts_.glow->setActive(true);
    // Without an animator, or when it cannot play the state, no end callback will come. The two
    // closing steps are then called from here; otherwise blockCraft_ would stay set and block
    // further crafts.
    if (!parts_.craftAnimator || !parts_.craftAnimator->play("Craft")) {
        openGetItem();
        refresh();
    }
}

void CraftItem::openGetItem() {
    DataHolder* holder = DataHolder::current();
    const MainItemsDefine* define = holder ? holder->mainItemsDefine() : nullptr;
    if (!parts_.getItemPop) return;
    // The piece is found by the stored code, not through the scroll, which has been used up by
    // now. Without definitions the panel is given null.
    parts_.getItemPop->init(define ? define->getMainByCode(productCode_) : nullptr);
    parts_.getItemPop->show();
}

void CraftItem::refresh() {
    // Cleared before the signals go out, because the listener added in onEnable skips the
    // selection while this is set and would leave a spent scroll on the bench.
    blockCraft_ = false;
    if (parts_.craftAnimator) parts_.craftAnimator->play("Idle");
    if (parts_.glow) parts_.glow->setActive(false);
    onRefresh.emit();
    InventoryManager::refresh();
}
