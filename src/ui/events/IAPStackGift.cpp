/*
 * Draws the purchase total, the bar, the tier icons and the next threshold from the current
 * DataHolder. onEnable ties redraw to payments and VIP gift changes and then draws once; onDisable
 * drops those connections. redraw compares the total with the threshold table, formats amounts
 * through money and places the next-threshold text through tierX. The selected tier is separate
 * state: selectAVip sets it and moves the marks, and redraw leaves it alone.
 */
#include "ui/events/IAPStackGift.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "model/data/Announcements.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Null when there is no holder or no player define, so callers test the result before reading it.
// The pointer leads into the define itself and is fetched anew for each use rather than kept.
const std::vector<float>* thresholds() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr && holder->playerDefine() != nullptr ? &holder->playerDefine()->iapGiftPoint
                                                                  : nullptr;
}
} // namespace

// A value within 0.005 of a whole number is written without decimals, which hides float noise:
// 11.997 reads "12", while 2.25 is 0.25 away from 2 and reads "2.25".
std::string IAPStackGift::money(float value) {
    std::ostringstream out;
    if (std::fabs(value - std::round(value)) < 0.005f)
        out << static_cast<long long>(std::round(value));
    else {
        out.setf(std::ios::fixed);
        out.precision(2);
        out << value;
    }
    return out.str();
}

void IAPStackGift::onEnable() {
    Announcements& a = Announcements::get();
    // The connections are kept so that onDisable can drop them; enabling twice in a row would add
    // a second pair.
    listeners_.push_back(a.paid.connect([this](Announcements::Payment) { redraw(); }));
    listeners_.push_back(a.vipGiftsChanged.connect([this] { redraw(); }));
    redraw();
}

void IAPStackGift::onDisable() {
    listeners_.clear();
}

// The tier's share of the last threshold, times the bar's width: with thresholds 10, 50 and 100
// and a width of 600, tier 1 sits at 300. An empty table or a last threshold of zero gives 0 and
// avoids the division. A tier past the end takes the last threshold.
float IAPStackGift::tierX(int tier) const {
    const std::vector<float>* points = thresholds();
    if (points == nullptr || points->empty() || points->back() <= 0.0f) return 0.0f;
    const float at = (*points)[std::clamp<size_t>(static_cast<size_t>(tier), 0, points->size() - 1)];
    return parts_.barWidth * std::clamp(at / points->back(), 0.0f, 1.0f);
}

void IAPStackGift::redraw() {
    DataHolder* holder = DataHolder::current();
    const PlayerData* player = holder != nullptr ? holder->playerData() : nullptr;
    const std::vector<float>* points = thresholds();
    if (player == nullptr || points == nullptr) return;
    const float total = player->totalIapPurchased();
    if (parts_.totalText != nullptr) parts_.totalText->setText(money(total) + "$");
    const float last = points->empty() ? 0.0f : points->back();
    if (parts_.fill != nullptr)
        parts_.fill->setFillAmount(last > 0.0f ? std::clamp(total / last, 0.0f, 1.0f) : 0.0f);
    for (size_t i = 0; i < parts_.tierIcons.size(); ++i) {
        // An icon beyond the end of the threshold table stays dark.
        const bool reached = i < points->size() && total >= (*points)[i];
        if (parts_.tierIcons[i] != nullptr)
            parts_.tierIcons[i]->setColor(reached ? Color::white() : Color{0.3f, 0.3f, 0.32f, 1});
    }
    // The next threshold to reach: tiers passed over by one large purchase stay locked, so the first
    // locked tier alone may name a threshold already behind the player.
    int next = -1;
    // With thresholds 10, 50 and 100, a total of 60 and every tier still locked, tiers 0 and 1 are
    // passed over and next becomes 2. The two bounds keep i inside both the saved states and the
    // table.
    for (int i = 0; i < PlayerData::vipTierCount && i < static_cast<int>(points->size()); ++i) {
        if (player->rewardIapStackGift()[i] == PlayerData::giftLocked && (*points)[i] > total) {
            next = i;
            break;
        }
    }
    if (parts_.nextText != nullptr) {
        const bool shown = next != -1 && next < static_cast<int>(points->size());
        parts_.nextText->gameObject().setActive(shown);
        if (shown) {
            parts_.nextText->setText(money((*points)[next]) + "$");
            RectTransform* rect = parts_.nextText->gameObject().getComponent<RectTransform>();
            if (rect != nullptr)
                rect->setAnchoredPosition({tierX(next) - nextTextWidth / 2, rect->anchoredPosition().y});
        }
    }
}

void IAPStackGift::selectAVip(int tier) {
    selected_ = tier;
    for (size_t i = 0; i < parts_.selectedMarks.size(); ++i)
        if (parts_.selectedMarks[i] != nullptr)
            parts_.selectedMarks[i]->setActive(static_cast<int>(i) == tier);
}
