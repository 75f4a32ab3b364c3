/*
 * Draws one gift row from whatever its Source returns and sends claims back through the same
 * Source. wire must come first, as it supplies the parts, the callbacks and the button's listener.
 * setUI remembers whether the gift was claimable when drawn, and onClaim decides by that
 * remembered value.
 */
#include "ui/events/RewardRow.h"

#include "model/data/Notices.h"
#include "model/items/CustomInt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/events/RewardIcon.h"
#include "ui/events/RewardListScreen.h"

// Each call adds a click listener to the button, so wiring the same row again would make one press
// run onClaim more than once.
void RewardRow::wire(const Parts& parts, Source source, int index, RewardListScreen* screen) {
    parts_ = parts;
    source_ = std::move(source);
    index_ = index;
    screen_ = screen;
    if (parts_.claimed != nullptr) parts_.claimed->setActive(false);
    if (parts_.claimBtn != nullptr) parts_.claimBtn->onClick.addListener([this] { onClaim(); });
}

// The callback is tested first because calling an empty std::function throws; a source without it
// lists no row first.
bool RewardRow::listedFirst() const {
    return source_.listedFirst && source_.listedFirst(index_);
}

void RewardRow::setUI() {
    const std::optional<Shown> shown = source_.read ? source_.read(index_) : std::nullopt;
    if (!shown) {
        gameObject().setActive(false);
        return;
    }
    if (parts_.detail != nullptr) parts_.detail->setText(shown->detail);
    // A source that gives no fill leaves the bar as it is.
    if (parts_.processBar != nullptr && shown->fill) parts_.processBar->setFillAmount(*shown->fill);
    if (parts_.process != nullptr) parts_.process->setText(shown->progress);
    if (parts_.icon != nullptr) parts_.icon->setSprite(shown->icon);
    if (parts_.giftIcon != nullptr) parts_.giftIcon->setSprite(RewardIcon::of(shown->gift));
    if (parts_.giftCount != nullptr) parts_.giftCount->setText(CustomInt::toString(shown->gift.number));
    // Without a claimed mark there is nothing to swap in, so the button's visibility is left alone
    // even for a claimed gift.
    const bool swapped = parts_.claimed != nullptr && shown->claimed;
    if (parts_.claimBtn != nullptr) {
        if (parts_.claimed != nullptr) parts_.claimBtn->gameObject().setActive(!swapped);
        // Greyed and faded while the goal is not reached.
        if (Image* face = parts_.claimBtn->gameObject().getComponent<Image>())
            face->setColor(shown->claimable ? Color::white() : Color{0.5f, 0.5f, 0.5f, disabledAlpha});
    }
    claimable_ = shown->claimable;
    if (parts_.claimed != nullptr) parts_.claimed->setActive(swapped);
}

// The dimmed button still takes presses, so the goal is tested here and a notice is posted. Before
// the first setUI claimable_ is false and a press ends the same way.
void RewardRow::onClaim() {
    if (!claimable_) {
        Notices::post({notDoneText, "", "", {}});
        return;
    }
    if (source_.claim) source_.claim(index_);
    if (screen_ != nullptr)
        screen_->redrawAll();
    else
        setUI();
}
