/*
 * Draws one inventory cell and handles its click. A cell is an item, open or locked, and is reused
 * for different contents, so each setter puts all the wired widgets into a known state. The item
 * setters go through showItem(), which stores the kind and key; onClick() uses these to find the
 * item in the record and has InventoryManager open the matching panel. build() creates the
 * widgets, wires them and leaves the cell open.
 */
#include "ui/inventory/ItemSlotUI.h"

#include <algorithm>

#include "model/holder/DataHolder.h"
#include "model/items/AttritionItemInven.h"
#include "model/items/NItem.h"
#include "model/items/ResourceItemInven.h"
#include "model/progression/Inventory.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/ScrollItemInven.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "ui/inventory/InventoryManager.h"

namespace {
const std::string openSprite = "ui/slot-open";
const std::string lockedSprite = "ui/slot-locked";

// An item missing from the catalogue gets the white frame.
std::string frameOf(const NItem* define) {
    return "ui/slot-" + itemColorWord(define ? define->color : ItemColor::WHITE);
}
} // namespace

// Common base of the item setters. It must run first in them, because it hides the level, number
// and equipped mark that they may then switch on.
void ItemSlotUI::showItem(Common::ItemTypeUI kind, const std::string& itemKey, const std::string& itemCode,
                          const NItem* define) {
    state_ = State::Item;
    type_ = kind;
    key_ = itemKey;
    code_ = itemCode;
    if (parts_.bg) parts_.bg->setSprite(frameOf(define));
    if (parts_.icon) {
        // Without a definition the picture is cleared, so the one from the cell's last item
        // doesn't remain.
        parts_.icon->setSprite(define ? define->icon : "");
        parts_.icon->gameObject().setActive(true);
    }
    // The cell may have shown another kind of item before: a stack's number must not stay on a
    // piece of equipment.
    if (parts_.levelTxt) parts_.levelTxt->gameObject().setActive(false);
    if (parts_.numberTxt) parts_.numberTxt->gameObject().setActive(false);
    if (parts_.equippedMark) parts_.equippedMark->setActive(false);
    if (parts_.lockMark) parts_.lockMark->setActive(false);
    if (parts_.button) parts_.button->setInteractable(true);
}

void ItemSlotUI::setMainItem(const MainItemInven& piece, const NItem* define, bool equipped) {
    showItem(Common::ItemTypeUI::MAINITEM, piece.key, piece.code, define);
    if (parts_.levelTxt) {
        parts_.levelTxt->setText(piece.getLevelString());
        parts_.levelTxt->gameObject().setActive(true);
    }
    // showItem() has just hidden the mark, so it is set from the argument afterwards.
    if (parts_.equippedMark) parts_.equippedMark->setActive(equipped);
}

void ItemSlotUI::setScrollItem(const ScrollItemInven& scroll, const NItem* define) {
    showItem(Common::ItemTypeUI::SCROLL, scroll.key, scroll.code, define);
}

void ItemSlotUI::setResItem(const ResourceItemInven& stack, const NItem* define) {
    showItem(Common::ItemTypeUI::RES, stack.key, stack.code, define);
    // The count is written even when it is 1.
    if (parts_.numberTxt) {
        parts_.numberTxt->setText(std::to_string(stack.number));
        parts_.numberTxt->gameObject().setActive(true);
    }
}

void ItemSlotUI::setAttrItem(const AttritionItemInven& stack, const NItem* define) {
    showItem(Common::ItemTypeUI::KEY, stack.key, stack.code, define);
    if (parts_.numberTxt) {
        parts_.numberTxt->setText(std::to_string(stack.number));
        parts_.numberTxt->gameObject().setActive(true);
    }
}

// Clears the item and disables the button. An empty argument selects the standard open frame; the
// worn slots pass their own outline, and setLocked() passes the locked frame.
void ItemSlotUI::setOpen(const std::string& emptySprite) {
    state_ = State::Open;
    // The old key would otherwise still name an item that this cell no longer shows. type_ keeps
    // its last value, which has no effect because onClick() checks state_ first.
    key_.clear();
    code_.clear();
    if (parts_.bg) parts_.bg->setSprite(emptySprite.empty() ? openSprite : emptySprite);
    if (parts_.icon) parts_.icon->gameObject().setActive(false);
    if (parts_.levelTxt) parts_.levelTxt->gameObject().setActive(false);
    if (parts_.numberTxt) parts_.numberTxt->gameObject().setActive(false);
    if (parts_.equippedMark) parts_.equippedMark->setActive(false);
    if (parts_.lockMark) parts_.lockMark->setActive(false);
    if (parts_.button) parts_.button->setInteractable(false);
}

// Reuses the open look with another frame, then adds the lock. The state and the mark must be set
// after setOpen(), which writes State::Open and hides the lock.
void ItemSlotUI::setLocked() {
    setOpen(lockedSprite);
    state_ = State::Locked;
    if (parts_.lockMark) parts_.lockMark->setActive(true);
}

// The item is looked up by key at the time of the click, not kept as a pointer, since the
// inventory lists may have changed since the cell was drawn. A key that is gone yields null, which
// the manager ignores.
void ItemSlotUI::onClick() {
    InventoryManager* manager = InventoryManager::current();
    DataHolder* holder = DataHolder::current();
    if (state_ != State::Item || !manager || !holder || !holder->inventory()) return;
    Inventory& inv = *holder->inventory();
    switch (type_) {
    case Common::ItemTypeUI::MAINITEM:
        manager->showMainItemInfoPop(inv.getMainItemByKey(key_));
        break;
    case Common::ItemTypeUI::SCROLL: {
        // Scrolls are searched here by key; the other three kinds use a lookup method of the
        // inventory.
        auto it = std::find_if(inv.scrollItems().begin(), inv.scrollItems().end(),
                               [&](const ScrollItemInven& s) { return s.key == key_; });
        // The end iterator must not be dereferenced, so a failed search is turned into null.
        manager->showScrollItemInfoPop(it != inv.scrollItems().end() ? &*it : nullptr);
        break;
    }
    case Common::ItemTypeUI::RES:
        manager->showResItemInfoPop(inv.getResbyKey(key_));
        break;
    case Common::ItemTypeUI::KEY:
        manager->showAttritionItemInfoPop(inv.getAttbyKey(key_));
        break;
    default:
        break;
    }
}

// Builds the cell as a button whose own image is the frame, with the picture, texts and marks as
// its children. The returned cell is a component of the button's object.
ItemSlotUI& ItemSlotUI::build(GameObject& parent, const std::string& name, const RectTransformData& rect) {
    Button& face = UIBuilder::button(parent, name, rect, openSprite);
    Image* frame = face.gameObject().getComponent<Image>();
    Image& picture = UIBuilder::image(face, "Icon", RectTransformData::stretch(10, 10, 10, 10), "");
    // The picture covers most of the button; as a raycast target it could take the clicks meant
    // for it. The two marks below are excluded as well.
    picture.setRaycastTarget(false);
    Text& level = UIBuilder::text(face, "Level", RectTransformData::anchored({1, 0}, {50, 24}, {-4, 4}), "",
                                  18, Color::yellow(), Text::Alignment::UpperRight);
    Text& number = UIBuilder::text(face, "Number", RectTransformData::anchored({1, 1}, {60, 24}, {-4, -4}),
                                   "", 18, Color::white(), Text::Alignment::LowerRight);
    Image& worn = UIBuilder::image(face, "Equipped", RectTransformData::anchored({0, 0}, {26, 26}, {4, 4}),
                                   "ui/equipped-mark");
    worn.setRaycastTarget(false);
    Image& lock = UIBuilder::image(face, "Lock", RectTransformData::centered(36, 36), "ui/lock");
    lock.setRaycastTarget(false);

    ItemSlotUI& slot = face.gameObject().addComponent<ItemSlotUI>();
    // Wiring has to come before setOpen(), which works on parts_ and would skip widgets that
    // aren't set yet.
    slot.wire({.bg = frame,
               .icon = &picture,
               .levelTxt = &level,
               .numberTxt = &number,
               .equippedMark = &worn.gameObject(),
               .lockMark = &lock.gameObject(),
               .button = &face});
    // The lambda refers to the component itself, not to a local of build(), so it stays valid
    // after the return for as long as the component exists.
    face.onClick.addListener([&slot] { slot.onClick(); });
    // Hides the icon, texts and marks just created and disables the button until an item is set.
    slot.setOpen();
    return slot;
}
