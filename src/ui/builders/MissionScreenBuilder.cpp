#include "ui/builders/MissionScreenBuilder.h"

#include <string>

#include "model/data/DataHolder.h"
#include "model/events/AchievementDefine.h"
#include "ui/events/AchievementSlot.h"
#include "ui/events/AchievementsScreen.h"
#include "model/events/MissionData.h"
#include "ui/events/MissionSlot.h"
#include "ui/events/MissionsScreen.h"
#include "platform/core/GameObject.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/menu/MainMenu.h"

namespace {

constexpr float listWidth = 1200.0f;
constexpr float listHeight = 554.0f;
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
    content.setAnchoredPosition({listWidth * 0.5f, 0.0f});
    return content;
}

RectTransform& slotRect(RectTransform& content, const std::string& name, size_t i, float rowHeight) {
    RectTransformData rect = RectTransformData::anchored(Vec2::zero(), {listWidth, slotHeight});
    rect.anchoredPosition = {0.0f, rowHeight * static_cast<float>(i)};
    RectTransform& slot = UIBuilder::panel(content, name, rect);
    UIBuilder::image(slot, "SlotBack", RectTransformData::stretch(), "ui/row", Color{0.15f, 0.15f, 0.2f, 1});
    return slot;
}

Text& leftText(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect, int size) {
    return UIBuilder::text(parent, name, rect, "", size, Color::white(), Text::Alignment::MiddleLeft);
}

} // namespace

MissionsScreen& MissionScreenBuilder::buildMissions(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "Missions", "Daily missions", menu);
    MissionsScreen& screen = frame.gameObject().addComponent<MissionsScreen>();
    menu.missions = &frame.gameObject();
    DataHolder* holder = DataHolder::current();
    const size_t count = holder != nullptr && holder->missionData ? holder->missionData->missions.size() : 0;
    screen.content = &list(frame, count, MissionsScreen::slotHeight);
    for (size_t i = 0; i < count; ++i) {
        RectTransform& rect =
            slotRect(*screen.content, "Mission" + std::to_string(i), i, MissionsScreen::slotHeight);
        MissionSlot& slot = rect.gameObject().addComponent<MissionSlot>();
        slot.index = static_cast<int>(i);
        slot.screen = &screen;
        slot.icon = &UIBuilder::image(rect, "Icon", RectTransformData::at(10, 13, 70, 70), "");
        slot.detail = &leftText(rect, "Detail", RectTransformData::at(95, 8, 600, 44), 26);
        slot.process = &leftText(rect, "Process", RectTransformData::at(95, 52, 300, 36), 22);
        slot.giftIcon = &UIBuilder::image(rect, "GiftIcon", RectTransformData::at(760, 18, 60, 60), "");
        slot.giftCount = &leftText(rect, "GiftCount", RectTransformData::at(825, 18, 120, 60), 26);
        slot.claimBtn = &UIBuilder::button(rect, "Claim", RectTransformData::at(1000, 18, 180, 60),
                                           "ui/button-green", "Claim");
        slot.claimed = &UIBuilder::text(rect, "Claimed", RectTransformData::at(1000, 18, 180, 60), "Claimed",
                                        26, Color::grey())
                            .gameObject();
        slot.claimed->setActive(false);
        slot.claimBtn->onClick.addListener([&slot] { slot.onClaim(); });
        screen.slots.push_back(&slot);
    }
    return screen;
}

AchievementsScreen& MissionScreenBuilder::buildAchievements(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "Achievements", "Achievements", menu);
    AchievementsScreen& screen = frame.gameObject().addComponent<AchievementsScreen>();
    menu.achievements = &frame.gameObject();
    DataHolder* holder = DataHolder::current();
    const size_t count =
        holder != nullptr && holder->achievementDefine ? holder->achievementDefine->achievements.size() : 0;
    screen.content = &list(frame, count, AchievementsScreen::slotHeight);
    for (size_t i = 0; i < count; ++i) {
        RectTransform& rect =
            slotRect(*screen.content, "Achievement" + std::to_string(i), i, AchievementsScreen::slotHeight);
        AchievementSlot& slot = rect.gameObject().addComponent<AchievementSlot>();
        slot.index = static_cast<int>(i);
        slot.screen = &screen;
        slot.icon = &UIBuilder::image(rect, "Icon", RectTransformData::at(10, 13, 70, 70), "");
        slot.detail = &leftText(rect, "Detail", RectTransformData::at(95, 4, 600, 44), 26);
        UIBuilder::image(rect, "BarBack", RectTransformData::at(95, 56, 400, 26), "",
                         Color{0.3f, 0.3f, 0.3f, 1});
        slot.processBar =
            &UIBuilder::image(rect, "ProcessBar", RectTransformData::at(95, 56, 400, 26), "", Color::green());
        slot.processBar->setRaycastTarget(false);
        slot.process = &UIBuilder::text(rect, "Process", RectTransformData::at(95, 56, 400, 26), "", 20);
        slot.giftIcon = &UIBuilder::image(rect, "GiftIcon", RectTransformData::at(760, 18, 60, 60), "");
        slot.giftCount = &leftText(rect, "GiftCount", RectTransformData::at(825, 18, 120, 60), 26);
        slot.claimBtn = &UIBuilder::button(rect, "Claim", RectTransformData::at(1000, 18, 180, 60),
                                           "ui/button-green", "Claim");
        slot.claimBtn->onClick.addListener([&slot] { slot.onClaim(); });
        screen.slots.push_back(&slot);
    }
    return screen;
}
