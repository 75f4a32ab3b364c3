/*
 * Lays out five tabs and five page panels in the same index order and hands both lists to
 * EventScreen. Tabs and badges are made at once, while a page panel stays empty until BuildOnShow
 * runs its fill function. The fill functions share one pattern: add the behaviour component,
 * create its widgets, gather pointers to them in a Parts, let button listeners call the component,
 * then pass the Parts to wire. The two VIP pages also build a purchase panel each, and must do so
 * first because their tier cards point to its IAPStackGift.
 */
#include "ui/builders/EventScreenBuilder.h"

#include <string>

#include "model/events/VideoGiftData.h"
#include "model/progression/PlayerData.h"
#include "platform/core/BuildOnShow.h"
#include "platform/core/GameObject.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/events/DailyGiftManager.h"
#include "ui/events/EventScreen.h"
#include "ui/events/GiftGrown.h"
#include "ui/events/GiftStack.h"
#include "ui/events/IAPStackGift.h"
#include "ui/events/VideoGift.h"
#include "ui/events/VipGiftManager.h"
#include "ui/events/VipGiftSlot.h"
#include "ui/menu/DailyGiftNotifier.h"
#include "ui/menu/GrownGiftNotifier.h"
#include "ui/menu/VidGiftNotifier.h"
#include "ui/menu/VipGiftNotifier.h"

namespace {

// The tab buttons start at y 78 and are 62 high, so they end at 140; pages begin 10 below that.
// Moving or resizing the tabs means changing this too, and pageHeight follows from it.
constexpr float pagesTop = 150.0f;
constexpr float pageHeight = MenuScreenFrame::height - pagesTop - 10.0f;
// Gift places made for a tier on both VIP pages. The positions there are worked out for five, so a
// larger number needs the spacing in buildVip and buildStack looked at again.
constexpr int vipSlots = 5;
constexpr Color cardColor{0.15f, 0.16f, 0.22f, 1};
constexpr Color hintColor{0.75f, 0.78f, 0.85f, 1};

// A red dot in the tab's top-right corner, lit by its badge.
template <class T> void badge(Button& button) {
    // The notifier goes on this holder and not on the dot, because the dot is switched off at the
    // start and a component on an inactive object would not run to light it.
    RectTransform& holder =
        UIBuilder::panel(button, "Badge", RectTransformData::anchored({1, 0}, {30, 30}, {6, -6}));
    // The dot lies over the tab's corner, so it must not take raycasts or presses there would miss
    // the button.
    Image& dot =
        UIBuilder::image(holder, "RedNote", RectTransformData::stretch(), "ui/red-note", Color::red());
    dot.setRaycastTarget(false);
    dot.gameObject().setActive(false);
    holder.gameObject().addComponent<T>().wire({.redNote = &dot.gameObject()});
}

// Returns the image's own RectTransform, so callers can use the card as a parent and also add a
// behaviour component to the same object.
RectTransform& card(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect) {
    Image& back = UIBuilder::image(parent, name, rect, "ui/gift-card", cardColor);
    return *back.gameObject().getComponent<RectTransform>();
}

// Text laid over buttons and cards with raycasts off, so that a press on the words reaches
// whatever is under them.
Text& label(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect,
            const std::string& content, int size, Color color = Color::white()) {
    Text& t = UIBuilder::text(parent, name, rect, content, size, color);
    t.setRaycastTarget(false);
    return t;
}

// An icon over its count and name, centred at cx in a column starting at y.
GiftSlotUI giftColumn(UIBuilder::Parent parent, float cx, float y, float iconSize, float width,
                      int textSize) {
    // Positions are centres. The column takes iconSize + 62 in height: with y 80 and iconSize 150
    // the icon covers 80 to 230, the count 232 to 264 and the name 264 to 292. Leave that much
    // room under y when placing other widgets in the same parent.
    GiftSlotUI slot;
    slot.icon = &UIBuilder::image(
        parent, "Icon", RectTransformData::centeredAt(cx, y + iconSize / 2, iconSize, iconSize), "");
    slot.icon->setRaycastTarget(false);
    slot.count = &label(parent, "Count", RectTransformData::centeredAt(cx, y + iconSize + 18, width, 32), "",
                        textSize + 4);
    slot.name = &label(parent, "Name", RectTransformData::centeredAt(cx, y + iconSize + 48, width, 28), "",
                       textSize, hintColor);
    return slot;
}

// The check and the word hang under one panel, so the component that gets the returned object
// shows or hides both with a single setActive. It starts hidden.
GameObject& collectedMark(UIBuilder::Parent parent, const RectTransformData& rect) {
    RectTransform& mark = UIBuilder::panel(parent, "Collected", rect);
    UIBuilder::image(mark, "Check", RectTransformData::anchored({0, 0.5f}, {36, 36}, {6, 0}),
                     "ui/equipped-mark")
        .setRaycastTarget(false);
    label(mark, "Text", RectTransformData::stretch(40, 0, 0, 0), "Collected", 20,
          Color{0.55f, 0.85f, 0.55f, 1});
    mark.gameObject().setActive(false);
    return mark.gameObject();
}

// The manager is added before any widget because the cell listeners capture a reference to it. It
// gets its parts only at the end, when the list of days is complete.
GameObject& buildDaily(RectTransform& page) {
    Event::DailyGiftManager& manager = page.gameObject().addComponent<Event::DailyGiftManager>();
    Event::DailyGiftManager::Parts parts;
    RectTransform& grid = UIBuilder::panel(page, "Days", RectTransformData::at(30, 0, 780, pageHeight));
    constexpr float cellW = 104;
    constexpr float cellH = 112;
    for (int i = 0; i < PlayerData::dailyGiftCount; ++i) {
        // Seven cells to a row, with a step of 110 across and 118 down. Day 8 has i = 7, so x is 0
        // and y is 118, the start of the second row. A full row is 764 wide and fits the 780 grid.
        // The division for y has to stay an integer one.
        const float x = static_cast<float>(i % 7) * (cellW + 6);
        const float y = static_cast<float>(i / 7) * (cellH + 6);
        Button& cell = UIBuilder::button(grid, "Day" + std::to_string(i + 1),
                                         RectTransformData::at(x, y, cellW, cellH), "ui/day-cell");
        Event::DailyGiftManager::Day day;
        day.button = &cell;
        day.back = cell.gameObject().getComponent<Image>();
        // Left of the collected mark in the corner.
        UIBuilder::text(cell, "DayName", RectTransformData::at(8, 2, cellW - 40, 24),
                        "Day " + std::to_string(i + 1), 18, Color::white(), Text::Alignment::MiddleLeft)
            .setRaycastTarget(false);
        // The cell is 112 high: the icon covers 30 to 82 and the count 84 to 110. There is no room
        // for a name, so only the icon and count of the gift slot are set here; the detail card
        // has the full column.
        day.gift.icon =
            &UIBuilder::image(cell, "Icon", RectTransformData::centeredAt(cellW / 2, 56, 52, 52), "");
        day.gift.icon->setRaycastTarget(false);
        day.gift.count = &label(cell, "Count", RectTransformData::at(0, 84, cellW, 26), "", 20);
        RectTransform& mark =
            UIBuilder::panel(cell, "Collected", RectTransformData::anchored({1, 0}, {30, 30}, {-3, 3}));
        UIBuilder::image(mark, "Check", RectTransformData::stretch(), "ui/equipped-mark")
            .setRaycastTarget(false);
        mark.gameObject().setActive(false);
        day.collected = &mark.gameObject();
        // The index is captured by value because the loop variable is gone by the time of a press.
        // It must equal the day's position in parts.days, which holds since each pass pushes
        // exactly one day.
        cell.onClick.addListener([&manager, i] { manager.select(i); });
        parts.days.push_back(day);
    }

    // Starts 20 to the right of the grid, which ends at 810, and shows one day at a time in large
    // form. Its texts and icon are created empty.
    RectTransform& detail = card(page, "Detail", RectTransformData::at(830, 0, 410, pageHeight));
    parts.dayTitle = &label(detail, "DayTitle", RectTransformData::at(0, 16, 410, 44), "", 32);
    parts.detail = giftColumn(detail, 205, 80, 150, 380, 24);
    label(detail, "Hint", RectTransformData::at(15, 300, 380, 60), "A new day opens each day you play.", 20,
          hintColor);
    parts.btnCollect = &UIBuilder::button(detail, "Collect", RectTransformData::centeredAt(205, 400, 240, 70),
                                          "ui/button-green", "Collect", 30);
    // No day is passed here, so collect relies on the manager itself knowing which day is meant.
    parts.btnCollect->onClick.addListener([&manager] { manager.collect(); });
    manager.wire(parts);
    return page.gameObject();
}

// One component serves all the cards. Its gifts, rewardBtns and rewarded lists are filled side by
// side in the loop, so entry i in each belongs to the same card and to the i given to watch. A
// card that skipped one of the pushes would shift the later ones.
GameObject& buildVideo(RectTransform& page) {
    VideoGift& videos = page.gameObject().addComponent<VideoGift>();
    VideoGift::Parts parts;
    label(page, "Hint", RectTransformData::at(0, 0, 1280, 40),
          "Watch a video to collect each gift; the next one opens after it. New gifts every day.", 22,
          hintColor);
    constexpr float cardW = 160;
    constexpr float cardH = 400;
    for (int i = 0; i < VideoGiftData::giftCount; ++i) {
        // Cards step by 174, the width plus a gap of 14: the third (i = 2) starts at 31 + 348 =
        // 379.
        const float x = 31 + static_cast<float>(i) * (cardW + 14);
        RectTransform& c =
            card(page, "Video" + std::to_string(i + 1), RectTransformData::at(x, 50, cardW, cardH));
        label(c, "Title", RectTransformData::at(0, 12, cardW, 36), "Video " + std::to_string(i + 1), 24);
        parts.gifts.push_back(giftColumn(c, cardW / 2, 70, 90, cardW - 10, 18));
        Button& watch = UIBuilder::button(c, "Watch", RectTransformData::centeredAt(cardW / 2, 330, 136, 60),
                                          "ui/button-video", "Watch", 24);
        watch.onClick.addListener([&videos, i] { videos.watch(i); });
        parts.rewardBtns.push_back(&watch);
        // Shares the Watch button's centre line at y 330 and covers nearly the same spot, so the
        // two are meant to take turns and not to show together.
        parts.rewarded.push_back(
            &collectedMark(c, RectTransformData::centeredAt(cardW / 2 + 4, 330, 156, 44)));
    }
    videos.wire(parts);
    return page.gameObject();
}

// Unlike the daily and video pages, there is no manager for the page: every card has its own
// GiftGrown with its own Parts.
GameObject& buildGrowth(RectTransform& page) {
    label(page, "Hint", RectTransformData::at(0, 0, 1280, 40), "Reach the level to open its gift.", 22,
          hintColor);
    constexpr float cardW = 340;
    for (int i = 0; i < PlayerData::grownGiftCount; ++i) {
        RectTransform& c = card(page, "Growth" + std::to_string(i + 1),
                                RectTransformData::at(90 + static_cast<float>(i) * 380, 50, cardW, 400));
        Event::GiftGrown& gift = c.gameObject().addComponent<Event::GiftGrown>();
        Event::GiftGrown::Parts parts;
        parts.txtLevel =
            &label(c, "Level", RectTransformData::at(0, 14, cardW, 48), "", 34, Color{1, 0.85f, 0.35f, 1});
        parts.gift = giftColumn(c, cardW / 2, 80, 130, cardW - 20, 22);
        parts.rewardBtn =
            &UIBuilder::button(c, "Collect", RectTransformData::centeredAt(cardW / 2, 340, 220, 64),
                               "ui/button-green", "Collect", 28);
        parts.rewardBtn->onClick.addListener([&gift] { gift.collect(); });
        parts.collected = &collectedMark(c, RectTransformData::centeredAt(cardW / 2, 340, 150, 44));
        // The index tells the component which growth gift it stands for; nothing else on the card
        // does.
        gift.wire(parts, i);
    }
    return page.gameObject();
}

// Called once by each VIP page, so the two pages have separate panels and separate IAPStackGift
// components. The caller passes the returned one on to its tier cards.
IAPStackGift& buildPurchasePanel(RectTransform& page) {
    RectTransform& panel = card(page, "Purchases", RectTransformData::at(40, 0, 1200, 150));
    IAPStackGift& iap = panel.gameObject().addComponent<IAPStackGift>();
    IAPStackGift::Parts parts;
    label(panel, "Caption", RectTransformData::at(16, 10, 200, 30), "Purchases", 22, hintColor);
    parts.totalText =
        &label(panel, "Total", RectTransformData::at(16, 44, 200, 50), "", 38, Color{1, 0.85f, 0.35f, 1});
    constexpr float barX = 240;
    constexpr float barW = 900;
    // tierX needs the bar's width to place a threshold along it, so this must be set before the
    // first wire and must match the width of the Back and Fill images.
    parts.barWidth = barW;
    RectTransform& bar = UIBuilder::panel(panel, "Bar", RectTransformData::at(barX, 0, barW, 150));
    UIBuilder::image(bar, "Back", RectTransformData::at(0, 48, barW, 20), "", Color{0.3f, 0.3f, 0.34f, 1})
        .setRaycastTarget(false);
    // Lies exactly over Back and is created after it, so it draws on top. The horizontal fill
    // method lets the component show just a part of it without resizing the image.
    parts.fill = &UIBuilder::image(bar, "Fill", RectTransformData::at(0, 48, barW, 20), "",
                                   Color{0.95f, 0.7f, 0.2f, 1});
    parts.fill->setFillMethod(Image::FillMethod::Horizontal);
    parts.fill->setRaycastTarget(false);
    parts.nextText =
        &label(bar, "Next", RectTransformData::anchored({0, 0}, {IAPStackGift::nextTextWidth, 30}, {0, 14}),
               "", 22, Color{0.6f, 0.9f, 1, 1});
    // The first of two calls. tierIcons and selectedMarks are still empty at this point, so wire
    // has to cope with a Parts that has no tiers yet.
    iap.wire(parts);
    // Tier marks sit at their thresholds, drawn once the table is known (wire first: tierX reads the bar).
    for (int i = 0; i < PlayerData::vipTierCount; ++i) {
        // The marks are children of the bar, so cx is measured from the bar's left edge and not
        // from the panel's.
        const float cx = iap.tierX(i);
        RectTransform& tier = UIBuilder::panel(bar, "Tier" + std::to_string(i + 1),
                                               RectTransformData::centeredAt(cx, 112, 60, 80));
        // Created before the icon so that it lies behind it. It is 52 square against the icon's 44
        // and shares its centre, which leaves a rim of 4 around the trophy when the tier is marked
        // as selected.
        Image& selected = UIBuilder::image(tier, "Selected", RectTransformData::at(4, 0, 52, 52), "",
                                           Color{0.3f, 0.6f, 1, 0.6f});
        selected.setRaycastTarget(false);
        selected.gameObject().setActive(false);
        Image& icon = UIBuilder::image(tier, "Icon", RectTransformData::at(8, 4, 44, 44), "icon/trophy");
        icon.setRaycastTarget(false);
        label(tier, "Name", RectTransformData::at(-10, 52, 80, 24), "VIP " + std::to_string(i + 1), 18);
        parts.tierIcons.push_back(&icon);
        parts.selectedMarks.push_back(&selected.gameObject());
    }
    // Hands over the same parts again, now with an icon and a selection mark for each tier.
    iap.wire(parts);
    return iap;
}

// The tier cards all stretch over the same area and so lie on top of one another. Going from one
// to the next is the manager's work, through prev and next.
GameObject& buildVip(RectTransform& page) {
    IAPStackGift& iap = buildPurchasePanel(page);
    Event::VipGiftManager& manager = page.gameObject().addComponent<Event::VipGiftManager>();
    Event::VipGiftManager::Parts parts;
    parts.iapStackGift = &iap;
    RectTransform& pages =
        UIBuilder::panel(page, "Tiers", RectTransformData::at(140, 165, 1000, pageHeight - 165));
    // Height of a tier card, used for positions inside it. The 165 is the purchase panel's 150
    // plus a gap of 15.
    const float h = pageHeight - 165;
    for (int t = 0; t < PlayerData::vipTierCount; ++t) {
        RectTransform& p = card(pages, "Tier" + std::to_string(t + 1), RectTransformData::stretch());
        Event::VipGiftSlot& slot = p.gameObject().addComponent<Event::VipGiftSlot>();
        Event::VipGiftSlot::Parts sp;
        sp.iapSG = &iap;
        sp.name = &label(p, "Name", RectTransformData::at(0, 8, 1000, 40), "", 30, Color{1, 0.85f, 0.35f, 1});
        // Places step by 180 from 60, so the fifth ends at 940 and leaves the same 60 on the right
        // of the 1000 wide card.
        for (int i = 0; i < vipSlots; ++i) {
            RectTransform& s =
                UIBuilder::panel(p, "Slot" + std::to_string(i + 1),
                                 RectTransformData::at(60 + static_cast<float>(i) * 180, 50, 160, 150));
            sp.slots.push_back(giftColumn(s, 80, 0, 80, 160, 18));
        }
        sp.status = &label(p, "Status", RectTransformData::at(0, h - 80, 600, 60), "", 22, hintColor);
        sp.rewardBtn = &UIBuilder::button(p, "Collect", RectTransformData::centeredAt(800, h - 50, 240, 64),
                                          "ui/button-green", "Collect", 28);
        // slot is a reference to the component, so capturing it by reference stays valid after
        // this pass of the loop ends; it does not refer to a local object.
        sp.rewardBtn->onClick.addListener([&slot] { slot.collect(); });
        slot.wire(sp, t);
        parts.vipGiftStacks.push_back(&slot);
    }
    // The arrows stand 25 outside the tier area on either side: this one ends at 115 where the
    // cards start at 140, and the other starts at 1165 where they end at 1140.
    UIBuilder::button(page, "Prev", RectTransformData::centeredAt(80, 165 + h / 2, 70, 90), "ui/arrow-left")
        .onClick.addListener([&manager] { manager.prev(); });
    UIBuilder::button(page, "Next", RectTransformData::centeredAt(1200, 165 + h / 2, 70, 90),
                      "ui/arrow-right")
        .onClick.addListener([&manager] { manager.next(); });
    manager.wire(parts);
    return page.gameObject();
}

// Every tier side by side under the purchase panel.
GameObject& buildStack(RectTransform& page) {
    // Must come before the loop, as the stacks below all point to this one component.
    IAPStackGift& iap = buildPurchasePanel(page);
    constexpr float cardW = 228;
    const float cardH = pageHeight - 165;
    for (int t = 0; t < PlayerData::vipTierCount; ++t) {
        // A step of 243 is the card's 228 plus a gap of 15. The card for t = 4 runs from 1012 to
        // 1240, level with the right edge of the purchase panel.
        RectTransform& c = card(page, "Stack" + std::to_string(t + 1),
                                RectTransformData::at(40 + static_cast<float>(t) * 243, 165, cardW, cardH));
        GiftStack& stack = c.gameObject().addComponent<GiftStack>();
        GiftStack::Parts parts;
        parts.iapSG = &iap;
        parts.name =
            &label(c, "Name", RectTransformData::at(0, 8, cardW, 36), "", 28, Color{1, 0.85f, 0.35f, 1});
        parts.threshold = &label(c, "Threshold", RectTransformData::at(0, 40, cardW, 26), "", 20, hintColor);
        for (int i = 0; i < vipSlots; ++i) {
            RectTransform& row =
                UIBuilder::panel(c, "Gift" + std::to_string(i + 1),
                                 RectTransformData::at(20, 70 + static_cast<float>(i) * 34, 190, 32));
            // A compact row with the icon at the left and the count beside it. No name label is
            // created, so the slot's name is not set.
            GiftSlotUI slot;
            slot.icon = &UIBuilder::image(row, "Icon", RectTransformData::at(0, 1, 30, 30), "");
            slot.icon->setRaycastTarget(false);
            slot.count = &UIBuilder::text(row, "Count", RectTransformData::at(40, 0, 150, 32), "", 21,
                                          Color::white(), Text::Alignment::MiddleLeft);
            parts.gifts.push_back(slot);
        }
        parts.rewardBtn =
            &UIBuilder::button(c, "Collect", RectTransformData::centeredAt(cardW / 2, cardH - 40, 180, 56),
                               "ui/button-green", "Collect", 26);
        parts.rewardBtn->onClick.addListener([&stack] { stack.collect(); });
        parts.collected =
            &collectedMark(c, RectTransformData::centeredAt(cardW / 2 + 4, cardH - 40, 156, 44));
        stack.wire(parts, t);
    }
    return page.gameObject();
}

} // namespace

RectTransform& EventScreenBuilder::build(UIBuilder::Parent parent, MainMenu& menu) {
    // The frame comes first, since the screen component, the tabs and the page area are all put on
    // it.
    RectTransform& frame = MenuScreenFrame::build(parent, "EventPop", "Events", menu);
    EventScreen& screen = frame.gameObject().addComponent<EventScreen>();
    EventScreen::Parts parts;
    auto tab = [&](const std::string& name, const std::string& text, int index) -> Button& {
        // Tabs step by 244 and are 232 wide, so the one with index 4 ends at 1248. The index sets
        // the position, the number sent to showTab and, as long as the calls run in order, the
        // place in parts.tabs.
        Button& b = UIBuilder::button(
            frame, name, RectTransformData::at(40 + static_cast<float>(index) * 244, 78, 232, 62),
            "ui/tab-off", text, 28);
        b.onClick.addListener([&screen, index] {
            GiftSlotUI::playClick();
            screen.showTab(index);
        });
        parts.tabs.push_back(&b);
        return b;
    };
    badge<DailyGiftNotifier>(tab("DailyGiftTab", "Daily gift", 0));
    badge<VidGiftNotifier>(tab("VideoGiftTab", "Video gift", 1));
    badge<GrownGiftNotifier>(tab("GrownGiftTab", "Growth gift", 2));
    badge<VipGiftNotifier>(tab("VipGiftTab", "VIP gift", 3));
    // The only tab without a badge. Its index must still match the position of the Stack page
    // below.
    tab("StackGiftTab", "All VIP tiers", 4);

    RectTransform& pages =
        UIBuilder::panel(frame, "Pages", RectTransformData::at(0, pagesTop, 1280, pageHeight));
    // Each page fills itself when its tab first shows it; the tabs and their badges are there from the start.
    auto page = [&](const std::string& name, GameObject& (*fill)(RectTransform&)) {
        RectTransform& p = UIBuilder::panel(pages, name, RectTransformData::stretch());
        // Switched off before BuildOnShow is added, so that the page is not already showing when
        // its fill is registered.
        p.gameObject().setActive(false);
        // fill is captured by value because it is a parameter of this lambda and would be gone
        // when the page is shown; p refers to the panel itself, which stays.
        BuildOnShow::add(p.gameObject(), [&p, fill] { fill(p); });
        parts.pages.push_back(&p.gameObject());
    };
    // Keep these five calls in the order of the tab indexes above: a page has no index of its own,
    // only its position in parts.pages.
    page("Daily", buildDaily);
    page("Video", buildVideo);
    page("Growth", buildGrowth);
    page("Vip", buildVip);
    page("Stack", buildStack);
    // The pages handed over are still empty panels. EventScreen can switch them on and off, but
    // must not expect to find their widgets yet.
    screen.wire(parts);
    return frame;
}
