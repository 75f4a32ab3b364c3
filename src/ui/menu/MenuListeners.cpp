/*
 * Routes announcements from the records to the menu's badges and payment sounds. Where one change
 * feeds two badges, its listener redraws both: a growth gift counts for its own tab and for the
 * events entry.
 */
#include "ui/menu/MenuListeners.h"

#include "model/data/Announcements.h"
#include "ui/menu/EventNotifier.h"
#include "ui/menu/GrownGiftNotifier.h"
#include "ui/menu/SkillNotifier.h"
#include "ui/menu/SoundManager.h"
#include "ui/menu/UpgradeNotifier.h"
#include "ui/menu/VidGiftNotifier.h"
#include "ui/menu/VipGiftNotifier.h"

namespace {
// With no current badge the announcement is dropped; a badge that appears later counts afresh in
// start().
template <class Badge> void redraw() {
    if (Badge* badge = Badge::current()) badge->setUI();
}
} // namespace

void MenuListeners::connectOnce() {
    // Every Notifier constructor and SoundManager::awake() call this. Without the flag each call
    // would add another set of listeners, and one payment would play its sound several times.
    static bool connected = false;
    if (connected) return;
    connected = true;
    Announcements& a = Announcements::get();
    a.currencyChanged.addListener([] {
        redraw<UpgradeNotifier>();
        redraw<SkillNotifier>();
    });
    a.skillLearned.addListener([] { redraw<SkillNotifier>(); });
    a.vipGiftsChanged.addListener([] {
        redraw<VipGiftNotifier>();
        redraw<EventNotifier>();
    });
    a.growthGiftsChanged.addListener([] {
        redraw<GrownGiftNotifier>();
        redraw<EventNotifier>();
    });
    a.videoGiftsChanged.addListener([] { redraw<VidGiftNotifier>(); });
    a.paid.addListener([](Announcements::Payment payment) {
        if (SoundManager* sounds = SoundManager::current())
            sounds->playAudio(payment == Announcements::Payment::Gold ? "PayGold" : "PayRuby");
    });
}
