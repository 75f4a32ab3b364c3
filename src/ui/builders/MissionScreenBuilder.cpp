/*
 * Builds the two reward lists of the menu, daily missions and achievements, on the common screen
 * frame. Both make one row per record, bind it by index to a reward source and hand the rows to a
 * RewardListScreen. They differ in timing: mission rows are made at once, achievement rows when
 * the screen is first opened. The records come from the current DataHolder, so it has to be loaded
 * by then for rows to appear.
 */
#include "ui/builders/MissionScreenBuilder.h"

#include <string>

#include "model/events/AchievementDefine.h"
#include "model/holder/DataHolder.h"
#include "model/progression/MissionData.h"
#include "platform/core/BuildOnShow.h"
#include "platform/core/GameObject.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/events/RewardListScreen.h"
#include "ui/events/RewardRow.h"
#include "ui/events/RewardSources.h"
#include "ui/menu/MainMenu.h"

namespace {

constexpr float listWidth = 1200.0f;
// The list starts at y = 76, 10 pixels under the title, and ends at 630, 10 pixels above the
// bottom of the 640-pixel frame.
constexpr float listHeight = 554.0f;
// The height of a drawn slot. RewardListScreen::slotHeight is a separate value, used as the
// distance from one row to the next and for the content's total height.
constexpr float slotHeight = 96.0f;

// A vertical list whose content rests at x = 600 (its centre over the view's left edge half its width
// away), the place each opening puts it back to.
RectTransform& list(RectTransform& frame, size_t count, float rowHeight) {
    ScrollRect& view =
        UIBuilder::scrollView(frame, "List", RectTransformData::at(40, 76, listWidth, listHeight),
                              {listWidth, rowHeight * static_cast<float>(count)}, false, true);
    RectTransform& content = *view.content();
    content.setAnchorMin(Vec2::zero());
    content.setAnchorMax(Vec2::zero());
    content.setPivot({0.5f, 0.0f});
    // Set last, because the position is measured from the anchors and pivot fixed just above. Half
    // of 1200 gives the 600 that lines the content's left edge up with the view's.
    content.setAnchoredPosition({listWidth * 0.5f, 0.0f});
    return content;
}

RectTransform& slotRect(RectTransform& content, const std::string& name, size_t i, float rowHeight) {
    RectTransformData rect = RectTransformData::anchored(Vec2::zero(), {listWidth, slotHeight});
    // Row i lies i whole row heights from the content's zero edge, so row 0 starts right at it and
    // row 2 is two row heights away.
    rect.anchoredPosition = {0.0f, rowHeight * static_cast<float>(i)};
    RectTransform& slot = UIBuilder::panel(content, name, rect);
    UIBuilder::image(slot, "SlotBack", RectTransformData::stretch(), "ui/row", Color{0.15f, 0.15f, 0.2f, 1});
    return slot;
}

Text& leftText(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect, int size) {
    return UIBuilder::text(parent, name, rect, "", size, Color::white(), Text::Alignment::MiddleLeft);
}

} // namespace

RewardListScreen& MissionScreenBuilder::buildMissions(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "Missions", "Daily missions", menu);
    RewardListScreen& screen = frame.gameObject().addComponent<RewardListScreen>();
    DataHolder* holder = DataHolder::current();
    // Without a holder or mission data the count is 0: the screen is still built and wired, only
    // with an empty list.
    const size_t count =
        holder != nullptr && holder->missionData() ? holder->missionData()->missions().size() : 0;
    RewardListScreen::Parts rows;
    rows.content = &list(frame, count, RewardListScreen::slotHeight);
    for (size_t i = 0; i < count; ++i) {
        RectTransform& rect =
            slotRect(*rows.content, "Mission" + std::to_string(i), i, RewardListScreen::slotHeight);
        RewardRow& slot = rect.gameObject().addComponent<RewardRow>();
        RewardRow::Parts row;
        row.icon = &UIBuilder::image(rect, "Icon", RectTransformData::at(10, 13, 70, 70), "");
        row.detail = &leftText(rect, "Detail", RectTransformData::at(95, 8, 600, 44), 26);
        row.process = &leftText(rect, "Process", RectTransformData::at(95, 52, 300, 36), 22);
        row.giftIcon = &UIBuilder::image(rect, "GiftIcon", RectTransformData::at(760, 18, 60, 60), "");
        row.giftCount = &leftText(rect, "GiftCount", RectTransformData::at(825, 18, 120, 60), 26);
        row.claimBtn = &UIBuilder::button(rect, "Claim", RectTransformData::at(1000, 18, 180, 60),
                                          "ui/button-green", "Claim");
        // Shares the Claim button's rectangle, so the word stands where the button was once the
        // reward is taken.
        row.claimed = &UIBuilder::text(rect, "Claimed", RectTransformData::at(1000, 18, 180, 60), "Claimed",
                                       26, Color::grey())
                           .gameObject();
        // The index ties the row to record i of the source, and the screen pointer lets the row
        // reach the list it belongs to. Rows must therefore be made in record order.
        slot.wire(row, RewardSources::missions(), static_cast<int>(i), &screen);
        rows.slots.push_back(&slot);
    }
    screen.wire(rows);
    return screen;
}

RewardListScreen& MissionScreenBuilder::buildAchievements(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "Achievements", "Achievements", menu);
    // The rows are made on the first opening; no tour points into them and the badge reads the records.
    BuildOnShow::add(frame.gameObject(), [&frame] {
        fillAchievements(frame, *frame.gameObject().getComponent<RewardListScreen>());
    });
    // The screen is returned without rows and unwired; both come with the first opening. The
    // callback above finds this component because the hidden frame cannot be shown before it is
    // added.
    return frame.gameObject().addComponent<RewardListScreen>();
}

void MissionScreenBuilder::fillAchievements(RectTransform& frame, RewardListScreen& screen) {
    DataHolder* holder = DataHolder::current();
    // Counted at the first opening, not when the menu is built, so achievements loaded in between
    // are included.
    const size_t count = holder != nullptr && holder->achievementDefine()
                             ? holder->achievementDefine()->achievements.size()
                             : 0;
    RewardListScreen::Parts rows;
    rows.content = &list(frame, count, RewardListScreen::slotHeight);
    for (size_t i = 0; i < count; ++i) {
        RectTransform& rect =
            slotRect(*rows.content, "Achievement" + std::to_string(i), i, RewardListScreen::slotHeight);
        RewardRow& slot = rect.gameObject().addComponent<RewardRow>();
        RewardRow::Parts row;
        row.icon = &UIBuilder::image(rect, "Icon", RectTransformData::at(10, 13, 70, 70), "");
        row.detail = &leftText(rect, "Detail", RectTransformData::at(95, 4, 600, 44), 26);
        UIBuilder::image(rect, "BarBack", RectTransformData::at(95, 56, 400, 26), "",
                         Color{0.3f, 0.3f, 0.3f, 1});
        // The bar lies exactly over its grey back, and the progress text uses the same rectangle,
        // centred on the bar instead of on a line of its own as in the missions.
        row.processBar =
            &UIBuilder::image(rect, "ProcessBar", RectTransformData::at(95, 56, 400, 26), "", Color::green());
        row.processBar->setRaycastTarget(false);
        row.process = &UIBuilder::text(rect, "Process", RectTransformData::at(95, 56, 400, 26), "", 20);
        row.giftIcon = &UIBuilder::image(rect, "GiftIcon", RectTransformData::at(760, 18, 60, 60), "");
        row.giftCount = &leftText(rect, "GiftCount", RectTransformData::at(825, 18, 120, 60), 26);
        row.claimBtn = &UIBuilder::button(rect, "Claim", RectTransformData::at(1000, 18, 180, 60),
                                          "ui/button-green", "Claim");
        // Unlike a mission row, this one has no "Claimed" text, so row.claimed keeps its default.
        slot.wire(row, RewardSources::achievements(), static_cast<int>(i), &screen);
        rows.slots.push_back(&slot);
    }
    screen.wire(rows);
}
