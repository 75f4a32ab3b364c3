/*
 * Shows one stamina offer and buys it with ruby on a click. The offer is looked up by id on each
 * refresh and click instead of being stored, so both work from the current shop definition.
 */
#include "ui/shop/RubySlot.h"

#include "model/holder/DataHolder.h"
#include "model/shop/ShopDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/menu/SoundManager.h"

void RubySlot::wire(const Parts& parts) {
    parts_ = parts;
    if (parts_.btnBuy) parts_.btnBuy->onClick.addListener([this] { onClickBuy(); });
}

std::string RubySlot::bonusBannerText(int bonusValue) {
    return "Bonus: <color=#28FF00FF>" + std::to_string(bonusValue) + "%</color>";
}

std::string RubySlot::amountText(const Shop::SingleItem& offer) {
    const int n = offer.item.number;
    // The green part is the total less the base amount: 100 with a staminaAmount() of 110 reads
    // 100 and +10.
    if (offer.bonusValue <= 0) return std::to_string(n);
    return std::to_string(n) + "<color=#28FF00FF>+" + std::to_string(offer.staminaAmount() - n) + "</color>";
}

// Gives null when the shop data is not there or the id is out of range; the callers must check.
const Shop::SingleItem* RubySlot::offer() const {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || holder->shopDefine() == nullptr) return nullptr;
    const auto& staminas = holder->shopDefine()->staminas;
    if (parts_.id < 0 || parts_.id >= static_cast<int>(staminas.size())) return nullptr;
    return &staminas[parts_.id];
}

void RubySlot::refresh() {
    const Shop::SingleItem* o = offer();
    // A slot without an offer takes itself off the screen.
    if (o == nullptr) {
        gameObject().setActive(false);
        return;
    }
    if (parts_.itemToBuy) parts_.itemToBuy->setText(o->name);
    if (parts_.price) parts_.price->setText(std::to_string(o->realPrice));
    if (parts_.bonusBanner) parts_.bonusBanner->setActive(o->bonusValue > 0);
    if (parts_.bonusText) parts_.bonusText->setText(bonusBannerText(o->bonusValue));
    if (parts_.number) parts_.number->setText(amountText(*o));
}

void RubySlot::onClickBuy() {
    const Shop::SingleItem* o = offer();
    if (o == nullptr) return;
    // Played before the purchase is tried, so it sounds whatever the outcome.
    if (SoundManager* sounds = SoundManager::current()) sounds->playAudio("PayRuby");
    // Only a shortage of ruby raises the notice; any other refusal passes without a message from
    // this slot.
    if (Outcome<> bought = o->buyWithRuby(); !bought && bought.error() == Refusal::NotEnoughRuby)
        if (parts_.notEnoughtRuby) parts_.notEnoughtRuby->setActive(true);
}
