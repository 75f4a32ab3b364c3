/*
 * Builds the black-market screen in two stages. buildBlackMarketScreen() makes the frame and its
 * BlackMarket component at once and leaves the content to fill(), which is registered with
 * BuildOnShow. fill() creates the header row and the offer cells, collects pointers to the widgets
 * the market works with in a Parts record, and hands that over with wire(). Clicks go straight
 * from the buttons to BlackMarket::refresh() and BlackMarket::buy().
 */
#include "ui/market/BlackMarketScreenBuilder.h"

#include <string>

#include "model/items/BlackMarketData.h"
#include "platform/core/BuildOnShow.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/market/BlackMarket.h"

namespace {

using TD = RectTransformData;

constexpr Color cardColor{0.14f, 0.15f, 0.22f, 1};
constexpr Color dimText{0.8f, 0.8f, 0.8f, 1.0f};

// The layout is written in centres, while TD::at takes the left and top edges: box(805, 38, 36,
// 36) becomes at(787, 20, 36, 36).
TD box(float centreX, float centreY, float width, float height) {
    return TD::at(centreX - width / 2, centreY - height / 2, width, height);
}

void fill(RectTransform& frame, BlackMarket& market) {
    BlackMarket::Parts parts;

    UIBuilder::image(frame, "ClockIcon", box(805, 38, 36, 36), "icon/clock");
    parts.countDownText = &UIBuilder::text(frame, "CountDown", box(930, 38, 200, 40), "", 26, Color::cyan(),
                                           Text::Alignment::MiddleLeft);
    Button& refresh = UIBuilder::button(frame, "Refresh", box(1160, 38, 200, 56), "ui/button-ruby");
    UIBuilder::text(refresh, "Label", box(70, 28, 120, 46), "Refresh", 24);
    UIBuilder::image(refresh, "Ruby", box(145, 28, 28, 28), "icon/ruby").setRaycastTarget(false);
    UIBuilder::text(refresh, "Price", box(180, 28, 50, 46), std::to_string(BlackMarketData::refreshPrice), 24,
                    Color::white(), Text::Alignment::MiddleLeft);
    // The listener holds the market by reference, so the market must live as long as the button
    // can be clicked.
    refresh.onClick.addListener([&market] { market.refresh(); });
    parts.refreshBtn = &refresh;

    for (int i = 0; i < BlackMarket::count; ++i) {
        const size_t c = static_cast<size_t>(i);
        // Five cells to a row: i = 7 falls in column 2, row 1, with its centre at (640, 465).
        // Steps of 250 and 260 leave gaps of 20 and 15 between cells of 230 by 245.
        const float cx = 140.0f + 250.0f * static_cast<float>(i % 5);
        const float cy = 205.0f + 260.0f * static_cast<float>(i / 5);
        RectTransform& cell = UIBuilder::panel(frame, "Offer" + std::to_string(i), box(cx, cy, 230, 245));
        UIBuilder::image(cell, "Card", TD::stretch(), "ui/panel", cardColor);
        // From here positions are relative to the cell, so x = 115 is the middle of its 230 width.
        UIBuilder::image(cell, "IconBack", box(115, 72, 120, 120), "ui/slot-offer");
        parts.iconItems[c] = &UIBuilder::image(cell, "Icon", box(115, 72, 92, 92), "");
        parts.iconItems[c]->setRaycastTarget(false);
        parts.productIcons[c] = &UIBuilder::image(cell, "Product", box(158, 112, 46, 46), "");
        parts.numbers[c] = &UIBuilder::text(cell, "Number", box(120, 116, 100, 26), "", 22, Color::white(),
                                            Text::Alignment::MiddleRight);
        parts.names[c] = &UIBuilder::text(cell, "Name", box(115, 160, 216, 44), "", 17, dimText);
        Button& buy = UIBuilder::button(cell, "Buy", box(115, 213, 190, 48), "ui/button-green");
        UIBuilder::image(buy, "Ruby", box(60, 25, 30, 30), "icon/ruby").setRaycastTarget(false);
        parts.priceTexts[c] = &UIBuilder::text(buy, "Price", box(115, 25, 90, 44), "", 26, Color::white(),
                                               Text::Alignment::MiddleLeft);
        // i is captured by value because the loop variable is gone by the time of a click.
        buy.onClick.addListener([&market, i] { market.buy(i); });
        parts.buyBtns[c] = &buy;
        // Shares the Buy button's box exactly, so the two must be moved or resized together.
        RectTransform& sold = UIBuilder::panel(cell, "SoldOut", box(115, 213, 190, 48));
        UIBuilder::image(sold, "Back", TD::stretch(), "", Color{0.3f, 0.1f, 0.1f, 0.9f});
        UIBuilder::text(sold, "Label", TD::stretch(), "Sold out", 26, Color{1, 0.45f, 0.4f, 1});
        sold.gameObject().setActive(false);
        parts.soldOuts[c] = &sold.gameObject();
    }
    UIBuilder::text(frame, "Note", box(640, 615, 900, 30), "New offers every hour; each can be bought once.",
                    20, dimText);
    // wire() copies the record, so it comes after the loop: pointers set later would not reach the
    // market.
    market.wire(parts);
}

} // namespace

GameObject& buildBlackMarketScreen(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "BlackMarket", "Black Market", menu);
    GameObject& root = frame.gameObject();
    // The offers are made on the first opening: the market reads its record only while shown.
    BuildOnShow::add(root, [&frame] { fill(frame, *frame.gameObject().getComponent<BlackMarket>()); });
    // fill() looks this component up when it runs and dereferences the result unchecked, so it
    // must be on the root before the screen is first shown.
    root.addComponent<BlackMarket>();
    return root;
}
