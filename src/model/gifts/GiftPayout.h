#pragma once
#include <vector>

#include "model/gifts/GiftOutcome.h"
#include "model/items/CommonItem.h"

class Inventory;

// Collecting the events screen's gifts: the login calendar, the growth gifts, the VIP tiers and the video
// gifts. Each checks that the gift can be collected and that it fits before anything changes, then marks
// it collected and pays it in one transaction, so a gift is paid once and never half.
class GiftPayout {
  public:
    // Whether the items fit: materials and scrolls need a free material cell each, equipment a free
    // equipment cell each; consumables (keys) and currencies always fit.
    static GiftOutcome room(const std::vector<Common::Item>& items, const Inventory& inventory);

    // Day `day` of the 28-day calendar; stores today under "DAILYGIFT".
    static GiftOutcome collectDaily(int day);
    static GiftOutcome collectGrowth(int id);
    // Every item of VIP tier `tier`.
    static GiftOutcome collectVip(int tier);
    // Video gift `id`, once its video was watched; opens the next one.
    static GiftOutcome collectVideo(int id);

    static constexpr const char* dailyGiftKey = "DAILYGIFT";
};
