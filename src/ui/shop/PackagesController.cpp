/*
 * Moves the page container towards the x of the current page, a step per frame. Next and Back only
 * change the page index and set moving_; update() does the sliding and refreshes the buttons on
 * arrival. Positions in posx are relative, and origin_ converts them to the container's own
 * coordinates.
 */
#include "ui/shop/PackagesController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/menu/SoundManager.h"

void PackagesController::wire(const Parts& parts) {
    parts_ = parts;
    // The container must still stand at the first page here. Built at x 1000, origin_ is -336, so
    // page 1 lies at 882 - 336 = 546.
    if (parts_.holder) origin_ = parts_.holder->anchoredPosition().x - posx[0];
    if (parts_.nextBtn) parts_.nextBtn->onClick.addListener([this] { next(); });
    if (parts_.backBtn) parts_.backBtn->onClick.addListener([this] { back(); });
}

float PackagesController::holderX() const {
    return parts_.holder ? parts_.holder->anchoredPosition().x - origin_ : posx[curID_];
}

void PackagesController::start() {
    if (parts_.holder)
        parts_.holder->setAnchoredPosition({posx[curID_] + origin_, parts_.holder->anchoredPosition().y});
    showButtons();
}

void PackagesController::next() {
    if (SoundManager* sounds = SoundManager::current()) sounds->playAudio("ButtonClick");
    go(curID_ + 1);
}

void PackagesController::back() {
    if (SoundManager* sounds = SoundManager::current()) sounds->playAudio("ButtonClick");
    go(curID_ - 1);
}

void PackagesController::go(int id) {
    // The buttons keep their old state during a slide, so a further click can ask for a page past
    // the end; the clamp holds it at the last one.
    curID_ = std::clamp(id, 0, pageCount - 1);
    moving_ = true;
}

void PackagesController::update() {
    if (!moving_ || parts_.holder == nullptr) return;
    const float target = posx[curID_] + origin_;
    const Vec2 at = parts_.holder->anchoredPosition();
    const float delta = target - at.x;
    // Snapping within one step prevents overshoot and swinging around the target. Neighbouring
    // pages are 454 apart: nine steps of 50 leave 4, and the tenth frame lands exactly.
    if (std::fabs(delta) <= step) {
        parts_.holder->setAnchoredPosition({target, at.y});
        moving_ = false;
        showButtons();
        return;
    }
    parts_.holder->setAnchoredPosition({at.x + (delta > 0 ? step : -step), at.y});
}

void PackagesController::showButtons() {
    if (parts_.nextBtn) parts_.nextBtn->gameObject().setActive(curID_ < pageCount - 1);
    if (parts_.backBtn) parts_.backBtn->gameObject().setActive(curID_ > 0);
}
