/*
 * Builds the upgrade screen in one frame: three player stats across the top, then a row for each
 * entry of the slot table, stacked downwards. A row's widgets are collected in a Parts value and
 * wired into a SubItemInUpgrade together with its slot and the controller's address, and the row's
 * two price buttons call back into that same component. The controller is created before the rows,
 * because they need its address, and wired after them, because it needs the finished list.
 */
#include "ui/builders/UpgradeScreenBuilder.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "play/counters/Counter.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/SubItemInUpgrade.h"
#include "ui/menu/UpgradeUIController.h"

namespace {

constexpr float rowHeight = 86.0f;
constexpr float rowGap = 6.0f;

Text& cell(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect, int size = 24,
           Color color = Color::white()) {
    return UIBuilder::text(parent, name, rect, "", size, color);
}

// A stat of the player beside its icon, kept current by its counter.
void stat(UIBuilder::Parent parent, const std::string& counterName, const std::string& icon, float x) {
    // The value starts 45 from the icon's left edge, 5 past its width of 40: with x = 820 the text
    // begins at 865.
    UIBuilder::image(parent, counterName + "Icon", RectTransformData::at(x, 18, 40, 40), icon);
    Text& value = UIBuilder::text(parent, counterName, RectTransformData::at(x + 45, 18, 110, 40), "", 26,
                                  Color::white(), Text::Alignment::MiddleLeft);
    value.gameObject().addComponent<Counter>();
}

} // namespace

UpgradeUIController& UpgradeScreenBuilder::build(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "UpgradeItem", "Upgrade", menu);
    UpgradeUIController& controller = frame.gameObject().addComponent<UpgradeUIController>();

    stat(frame, "hp", "icon/hp", 820);
    stat(frame, "atk", "icon/atk", 960);
    stat(frame, "def", "icon/def", 1100);

    // The order of this table sets both the order of the rows on the screen and their order in
    // subItemInUpgrades.
    const std::pair<MainItemType, const char*> slots[] = {
        {MainItemType::ARMOR, "Armor"}, {MainItemType::GLOVER, "Gloves"}, {MainItemType::SHOE, "Shoes"},
        {MainItemType::PANTS, "Pants"}, {MainItemType::RING, "Ring"},     {MainItemType::AMULET, "Amulet"},
    };
    UpgradeUIController::Parts rows;
    float y = 76.0f;
    for (const auto& [slot, title] : slots) {
        // Rows lie 86 + 6 = 92 apart: the first starts at y = 76, the second at 168, and the sixth
        // at 536, ending at 622.
        RectTransform& rowRect = UIBuilder::panel(frame, std::string("Row") + title,
                                                  RectTransformData::at(20, y, 1240, rowHeight));
        y += rowHeight + rowGap;
        UIBuilder::image(rowRect, "RowBack", RectTransformData::stretch(), "ui/row",
                         Color{0.15f, 0.15f, 0.2f, 1});
        UIBuilder::text(rowRect, "Slot", RectTransformData::at(10, 0, 110, rowHeight), title, 24);
        SubItemInUpgrade& row = rowRect.gameObject().addComponent<SubItemInUpgrade>();
        SubItemInUpgrade::Parts parts;
        parts.icon = &UIBuilder::image(rowRect, "Icon", RectTransformData::at(130, 8, 70, 70), "");
        parts.level = &cell(rowRect, "Level", RectTransformData::at(210, 20, 70, 46), 26, Color::yellow());
        parts.type = &cell(rowRect, "Type", RectTransformData::at(290, 20, 150, 46));
        parts.oldStat = &cell(rowRect, "OldStat", RectTransformData::at(450, 20, 130, 46));
        UIBuilder::text(rowRect, "Arrow", RectTransformData::at(585, 20, 40, 46), ">", 26);
        parts.newStat =
            &cell(rowRect, "NewStat", RectTransformData::at(630, 20, 130, 46), 24, Color::green());
        // The prices sit on their buttons but are their own texts: they read "---" while a button is hidden.
        parts.buyGold =
            &UIBuilder::button(rowRect, "BuyGold", RectTransformData::at(800, 11, 200, 64), "ui/button-gold");
        // The coin sits on top of the button, so it is no raycast target; otherwise it could take
        // the press meant for the button.
        UIBuilder::image(*parts.buyGold, "GoldIcon", RectTransformData::at(10, 12, 40, 40), "icon/gold")
            .setRaycastTarget(false);
        // The price belongs to the row and not to the button, so its place is in row coordinates:
        // 850 is the button's left edge at 800 plus the 50 that the coin takes up.
        parts.goldCost = &cell(rowRect, "GoldCost", RectTransformData::at(850, 11, 140, 64), 26);
        parts.buyRuby = &UIBuilder::button(rowRect, "BuyRuby", RectTransformData::at(1020, 11, 200, 64),
                                           "ui/button-ruby");
        UIBuilder::image(*parts.buyRuby, "RubyIcon", RectTransformData::at(10, 12, 40, 40), "icon/ruby")
            .setRaycastTarget(false);
        parts.rubyCost = &cell(rowRect, "RubyCost", RectTransformData::at(1070, 11, 140, 64), 26);
        parts.successEffect =
            &UIBuilder::text(rowRect, "SuccessEffect", RectTransformData::at(120, 0, 170, rowHeight),
                             "SUCCESS", 30, Color::green())
                 .gameObject();
        parts.failEffect =
            &UIBuilder::text(rowRect, "FailEffect", RectTransformData::at(120, 0, 170, rowHeight), "FAIL", 30,
                             Color::red())
                 .gameObject();
        // Both results share one rectangle across the icon and level, so they start hidden and
        // must not be shown together.
        parts.successEffect->setActive(false);
        parts.failEffect->setActive(false);
        row.wire(parts, slot, &controller);
        // The lambdas refer to the component itself, not to a local of this loop, so they stay
        // valid after build returns for as long as the row exists.
        parts.buyGold->onClick.addListener([&row] { row.onClickGold(); });
        parts.buyRuby->onClick.addListener([&row] { row.onClickRuby(); });
        rows.subItemInUpgrades.push_back(&row);
    }
    controller.wire(rows);
    return controller;
}
