/*
 * Builds small canvases through UIBuilder and asks UIRaycaster what lies under a point, either as
 * a query or as a press that fires the control's listeners. The answers follow the order given by
 * Canvas::drawOrder: the last canvas drawn is the first to catch a point. The tests change
 * sorting, visibility, interactability, raycast flags and scroll position between queries, so each
 * check depends on the state left by the lines before it. Points and rectangles share one
 * coordinate space, with y growing downwards.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/ui/UIRaycaster.h"

namespace {

using Raycasts = UIFixture;

// Turns canvas pointers into object names, so a failed comparison prints a readable order. The
// pointers are dereferenced and must not be null.
std::vector<std::string> names(const std::vector<Canvas*>& canvases) {
    std::vector<std::string> out;
    for (const Canvas* c : canvases)
        out.push_back(c->gameObject().name());
    return out;
}

// The sorting layer outranks the sorting order: Overlay has the lowest order, -5, but layer 1 puts
// it last. Popup and Dialog tie at 10 and keep their creation order.
TEST_F(Raycasts, CanvasesDrawBySortingKeyAndHideWithTheirObject) {
    Canvas& popup = UIBuilder::canvas("Popup", 10);
    Canvas& hud = UIBuilder::canvas("Hud", 0);
    Canvas& overlay = UIBuilder::canvas("Overlay", -5);
    overlay.setSortingLayer(1);
    Canvas& dialog = UIBuilder::canvas("Dialog", 10);
    EXPECT_EQ(names(Canvas::drawOrder()), (std::vector<std::string>{"Hud", "Popup", "Dialog", "Overlay"}));

    // A canvas can leave the draw order in two ways, through its inactive object or through its
    // own disabled component. Each is tried on a different canvas.
    popup.gameObject().setActive(false);
    dialog.setEnabled(false);
    EXPECT_EQ(names(Canvas::drawOrder()), (std::vector<std::string>{"Hud", "Overlay"}));
    (void)hud;
}

TEST_F(Raycasts, PressGoesToTheTopmostCanvasAndIsBlockedByWhatCoversTheButton) {
    Canvas& menu = UIBuilder::canvas("Menu", 0);
    // Play spans x 100 to 300 and Shop x 400 to 600, both y 100 to 200, so the two probe points at
    // x 150 and 450 each lie in just one button.
    Button& play =
        UIBuilder::button(menu, "Play", RectTransformData::at(100, 100, 200, 100), "ui/button", "PLAY");
    Button& shop = UIBuilder::button(menu, "Shop", RectTransformData::at(400, 100, 200, 100), "ui/button");
    const Vec2 onPlay{150, 150};
    const Vec2 onShop{450, 150};

    // The label is not a target: the press reaches the button under it.
    EXPECT_EQ(UIRaycaster::buttonAt(onPlay), &play);
    EXPECT_EQ(UIRaycaster::buttonAt(onShop.x, onShop.y), &shop);
    EXPECT_EQ(UIRaycaster::buttonAt({50, 50}), nullptr);
    EXPECT_EQ(UIRaycaster::buttonAt({300, 150}), nullptr); // right edge is outside

    // A popup canvas drawn above: its dim covers Play, its own button sits over Shop.
    Canvas& popup = UIBuilder::canvas("Popup", 5);
    // Dim spans x 0 to 350, so it takes the point at x 150 but leaves the one at x 450 free.
    Image& dim = UIBuilder::image(popup, "Dim", RectTransformData::at(0, 0, 350, 720), "",
                                  Color::black().withAlpha(0.6f));
    // Ok spans x 420 to 470 and y 120 to 170. It catches (450, 150), while (550, 150) passes
    // beside it to Shop on the canvas below.
    Button& ok = UIBuilder::button(popup, "Ok", RectTransformData::at(420, 120, 50, 50), "ui/ok");
    EXPECT_EQ(UIRaycaster::buttonAt(onPlay), nullptr);
    // The ray does hit something here: buttonAt is null because the topmost graphic, the dim
    // image, belongs to no button.
    EXPECT_EQ(UIRaycaster::raycast(onPlay).graphic(), &dim);
    EXPECT_EQ(UIRaycaster::buttonAt(onShop), &ok);
    EXPECT_EQ(UIRaycaster::buttonAt({550, 150}), &shop);

    // Creation order would say otherwise: the sorting order decides.
    popup.setSortingOrder(-1);
    EXPECT_EQ(UIRaycaster::buttonAt(onPlay), &play);
    EXPECT_EQ(UIRaycaster::buttonAt(onShop), &shop);
    // Back on top, since the remaining checks need the popup to cover the menu again.
    popup.setSortingOrder(5);

    // A not interactable button on top swallows the press rather than passing it down.
    ok.setInteractable(false);
    EXPECT_EQ(UIRaycaster::buttonAt(onShop), nullptr);
    // handlerAt still names the covering button, which tells a press that was swallowed from one
    // that hit nothing.
    EXPECT_EQ(UIRaycaster::handlerAt<Button>(onShop), &ok);

    // Hidden things catch nothing.
    popup.gameObject().setActive(false);
    EXPECT_EQ(UIRaycaster::buttonAt(onPlay), &play);
    EXPECT_EQ(UIRaycaster::buttonAt(onShop), &shop);
    popup.gameObject().setActive(true);
    dim.setEnabled(false);
    EXPECT_EQ(UIRaycaster::buttonAt(onPlay), &play);
    // Enabled again first, so that the next result rests on the raycast flag alone.
    dim.setEnabled(true);
    dim.setRaycastTarget(false);
    EXPECT_EQ(UIRaycaster::buttonAt(onPlay), &play);
}

// A canvas added to the button's own object lifts it out of the menu without changing its parent.
// With override sorting on, the order becomes Menu 0, Tour 3, Upgrade 5.
TEST_F(Raycasts, ALiftedControlStaysPressableAboveTheDimmingPanel) {
    Canvas& menu = UIBuilder::canvas("Menu", 0);
    Button& upgrade =
        UIBuilder::button(menu, "Upgrade", RectTransformData::at(100, 100, 100, 100), "ui/button");
    Canvas& tour = UIBuilder::canvas("Tour", 3);
    UIBuilder::image(tour, "TutPanel", RectTransformData::stretch(), "", Color::black().withAlpha(0.7f));
    int pressed = 0;
    upgrade.onClick.addListener([&] { ++pressed; });

    // The stretched panel takes this press. The later count of exactly 1 also proves that the
    // listener did not run here.
    EXPECT_FALSE(UIRaycaster::clickAt({150, 150}));
    // Bring it to the front on its own canvas.
    Canvas& front = upgrade.gameObject().addComponent<Canvas>(5);
    front.setOverrideSorting(true);
    EXPECT_EQ(names(Canvas::drawOrder()), (std::vector<std::string>{"Menu", "Tour", "Upgrade"}));
    EXPECT_TRUE(UIRaycaster::clickAt({150, 150}));
    EXPECT_EQ(pressed, 1);
    // The menu canvas no longer draws it; the lifted canvas does.
    EXPECT_TRUE(menu.drawList().empty());
    // A single item, because the button was built without a label.
    ASSERT_EQ(front.drawList().size(), 1u);

    // Undone: it falls back under the panel.
    front.setOverrideSorting(false);
    EXPECT_EQ(UIRaycaster::buttonAt({150, 150}), nullptr);
    EXPECT_EQ(menu.drawList().size(), 1u);
}

// The viewport is 300 wide over content 900 wide, so one of the three slots fits at a time. Slot i
// starts at x = i * 300.
TEST_F(Raycasts, ScrolledOutItemsCannotBePressed) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    ScrollRect& scroll = UIBuilder::scrollView(canvas, "Slots", RectTransformData::at(0, 0, 300, 100),
                                               {900, 100}, true, false);
    std::vector<Button*> slots;
    for (int i = 0; i < 3; ++i)
        slots.push_back(&UIBuilder::button(*scroll.content(), "Slot" + std::to_string(i),
                                           RectTransformData::at(i * 300.0f, 0, 300, 100), "ui/slot"));
    EXPECT_EQ(UIRaycaster::buttonAt({150, 50}), slots[0]);
    // Slot 1 lies right of the viewport: drawn clipped, not pressable.
    EXPECT_EQ(UIRaycaster::buttonAt({450, 50}), nullptr);
    // Slot1 spans x 300 to 600 and so contains x 450, but covers also respects the clip of the
    // viewport, which ends at 300.
    for (const UIDrawItem& item : canvas.drawList()) {
        if (item.graphic()->gameObject().name() == "Slot1") {
            EXPECT_FALSE(item.covers({450, 50}));
        }
    }

    // Shifts the content left by one slot width, which brings Slot1 to x 0 to 300, under the same
    // probe point that hit Slot0.
    scroll.scrollBy({-300, 0});
    EXPECT_EQ(UIRaycaster::buttonAt({150, 50}), slots[1]);
}

// clickAt returns whether a control took the press. The last point, x 75, falls in the gap between
// the toggle, which ends at 50, and the button, which starts at 100.
TEST_F(Raycasts, ClickAtPressesButtonsAndToggles) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    Toggle& toggle = UIBuilder::toggle(canvas, "Vibrate", RectTransformData::at(0, 0, 50, 50), "ui/box",
                                       "ui/check", false);
    Button& btn = UIBuilder::button(canvas, "Go", RectTransformData::at(100, 0, 50, 50), "ui/button");
    int clicks = 0;
    btn.onClick.addListener([&] { ++clicks; });
    EXPECT_TRUE(UIRaycaster::clickAt({25, 25})); // on the check mark, which belongs to the box
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(UIRaycaster::clickAt({125, 25}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UIRaycaster::clickAt({75, 25}));
}

} // namespace
