/*
 * Draws a single reward and holds the small steps the gift pages share. show takes the icon and
 * name from the reward display table, with fallbacks for entries it lacks, and turns back on the
 * widgets that hide turned off. The static helpers keep no state: they reach the sound, badges and
 * popups through each one's current() and do nothing when there is none, so pages can call them
 * without testing.
 */
#include "ui/events/GiftSlotUI.h"

#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/items/CommonItemDefine.h"
#include "model/items/CustomInt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/events/RewardIcon.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/menu/DailyGiftNotifier.h"
#include "ui/menu/EventNotifier.h"
#include "ui/menu/GrownGiftNotifier.h"
#include "ui/menu/SoundManager.h"
#include "ui/menu/VidGiftNotifier.h"
#include "ui/menu/VipGiftNotifier.h"
#include "ui/popups/NotificationPopup.h"

namespace {
// The badges need only a static current() and a setUI() to be used here, not a common base class;
// one with no current instance is skipped.
template <class Badge> void redraw() {
    if (Badge* badge = Badge::current()) badge->setUI();
}
} // namespace

void GiftSlotUI::show(const Common::Item& item) const {
    DataHolder* holder = DataHolder::current();
    const Common::ItemDefine* table = holder != nullptr ? holder->shopItemDefine() : nullptr;
    std::string sprite = table != nullptr ? table->getIcon(item.type, item.code) : "";
    // RewardIcon supplies the picture when the table gives none for this type and code.
    if (sprite.empty()) sprite = RewardIcon::of(item);
    if (icon != nullptr) {
        icon->setSprite(sprite);
        // An earlier hide may have switched this object off, as the same slot is reused for
        // different rewards.
        icon->gameObject().setActive(true);
    }
    if (count != nullptr) {
        count->setText("x" + CustomInt::toString(item.number));
        count->gameObject().setActive(true);
    }
    if (name != nullptr) {
        std::string text = table != nullptr ? table->getName(item.type, item.code) : "";
        // The table names only some currencies by code; the entry of the kind names the rest.
        if (text.empty() && table != nullptr && table->getItem(item.type) != nullptr &&
            item.type == Common::ItemTypeUI::ENERGY)
            text = table->getItem(item.type)->name;
        // Set even when no name was found, so the name of the reward shown before does not stay on
        // the slot.
        name->setText(text);
        name->gameObject().setActive(true);
    }
}

void GiftSlotUI::hide() const {
    if (icon != nullptr) icon->gameObject().setActive(false);
    if (count != nullptr) count->gameObject().setActive(false);
    if (name != nullptr) name->gameObject().setActive(false);
}

void GiftSlotUI::setUsable(Button* button, bool usable) {
    if (button == nullptr) return;
    button->setInteractable(usable);
    // The tint goes on the Image of the button's own object; a button without one still changes
    // its usability.
    if (Image* face = button->gameObject().getComponent<Image>())
        face->setColor(usable ? Color::white() : Color{0.45f, 0.45f, 0.48f, 1});
}

void GiftSlotUI::setShown(GameObject* obj, bool shown) {
    if (obj != nullptr) obj->setActive(shown);
}

void GiftSlotUI::playClick() {
    if (SoundManager* sounds = SoundManager::current()) sounds->playAudio("ButtonClick");
}

void GiftSlotUI::redrawBadges() {
    redraw<DailyGiftNotifier>();
    redraw<VidGiftNotifier>();
    redraw<GrownGiftNotifier>();
    redraw<VipGiftNotifier>();
    redraw<EventNotifier>();
}

// The result tells whether the outcome calls for a notice, not whether one appeared: it is true
// even when neither popup exists. Callers must still check for Paid themselves, because false
// covers every outcome without a notice.
bool GiftSlotUI::showRefusal(GiftOutcome outcome) {
    const auto kind = noticeFor(outcome);
    if (!kind) return false;
    // The full-inventory notice is preferred; without it, the text for the same kind goes through
    // the general message popup.
    if (OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current())
        notice->init(*kind);
    else
        showMessage(OutOfSlotItem::contentTemplate().at(*kind).c_str());
    return true;
}

void GiftSlotUI::showVideoNotReady() {
    showMessage(TextContent::videoNotReady);
}

void GiftSlotUI::showMessage(const char* text) {
    if (NotificationPopup* popup = NotificationPopup::current()) popup->onShow(text);
}
