#pragma once
#include "platform/core/Signal.h"

// What the records and rules announce, for whoever shows it: the menu's badges and sounds, the level.
// Models emit and never know their listeners. The signals live for the process and are never cleared;
// listeners that do not live as long connect through a Connection.
class Announcements {
  public:
    enum class Payment { Gold, Ruby };

    static Announcements& get();

    // Gold or ruby changed: what can be upgraded or learned may have changed.
    Signal<> currencyChanged;
    // A skill was learned or raised.
    Signal<> skillLearned;
    // A purchase total opened a VIP gift.
    Signal<> vipGiftsChanged;
    // A player level opened a growth gift, or one was collected.
    Signal<> growthGiftsChanged;
    // A daily video gift was collected or unlocked.
    Signal<> videoGiftsChanged;
    // A menu operation was paid (skill learned, item upgraded).
    Signal<Payment> paid;
    // The rewarded video that continues a lost level was watched to its end.
    Signal<> continueVideoRewarded;
};
