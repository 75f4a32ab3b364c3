/*
 * Builds the treasure screen in code: a card per chest kind with its key count, countdown line and
 * open buttons, then two hidden panels that show what was won. Widget pointers are collected in
 * one ChestManager::Parts while the tree grows, and handed to the manager only at the end, when
 * they are complete. Button presses go straight to the manager through listeners that hold a
 * reference to it, so the manager has to exist before the first button is made. The countdown
 * component gets the same text pointers and a pointer to the manager.
 */
#include "ui/treasure/TreasureScreenBuilder.h"

#include <string>

#include "model/items/ItemCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/treasure/ChestCountDown.h"
#include "ui/treasure/ChestManager.h"

namespace {

using TD = RectTransformData;

// Over the screen, under the full-inventory notice (50) and the message popup (100).
constexpr int openPanelOrder = 36;
constexpr Color dimmer{0, 0, 0, 0.6f};
constexpr Color dimText{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color cardColor{0.14f, 0.15f, 0.22f, 1};

// Turns a centre into the corner that TD::at takes: box(145, 360, 250, 60) starts at x 20, y 330.
TD box(float centreX, float centreY, float width, float height) {
    return TD::at(centreX - width / 2, centreY - height / 2, width, height);
}

// In the numeric order of ChestType, since the build loop uses one k both as index and as type.
const char* const chestNames[chestTypeCount] = {"Silver Chest", "Golden Chest", "Diamond Chest",
                                                "Legendary Chest"};

// A chest drawn from its parts: the body, the lid over it and the lock on the front.
void chestPicture(RectTransform& parent, float cx, float cy, float w, ChestType type,
                  ChestManager::Parts* p) {
    // All parts scale with the width. Around cy the body reaches from -0.14h to 0.5h and the lid
    // from -0.48h to -0.12h, so they overlap by 0.02h and no gap shows between them.
    const float h = w * 0.62f;
    Image& body = UIBuilder::image(parent, "Body", box(cx, cy + h * 0.18f, w, h * 0.64f),
                                   ChestManager::bodyChests()[static_cast<size_t>(type)],
                                   ChestManager::chestColor(type));
    Image& lid =
        UIBuilder::image(parent, "Up", box(cx, cy - h * 0.3f, w * 1.04f, h * 0.36f),
                         ChestManager::upChests()[static_cast<size_t>(type)], ChestManager::chestColor(type));
    UIBuilder::image(parent, "Band", box(cx, cy + h * 0.18f, w * 0.16f, h * 0.64f), "",
                     Color{0.25f, 0.2f, 0.12f, 0.8f});
    UIBuilder::image(parent, "Lock", box(cx, cy - h * 0.08f, w * 0.26f, w * 0.26f), "ui/lock");
    for (Image* image : {&body, &lid})
        image->setRaycastTarget(false);
    // The cards pass null because their picture keeps its kind. The open panels pass their parts,
    // and body and lid land at the same index in both lists: 0 for the single panel, 1 for the
    // panel of ten.
    if (p) {
        p->bodyImages.push_back(&body);
        p->upImages.push_back(&lid);
    }
}

// A reward cell: the rarity background with the icon, its count, a scroll's product and the name under it.
ChestRewardCell rewardCell(RectTransform& parent, const std::string& name, float cx, float cy, float size) {
    // The cell is 34 taller than its square to hold the name, and cy is the middle of both
    // together. With cy 300 and size 130 it runs from 218 to 382, the square ending at 348.
    RectTransform& cell = UIBuilder::panel(parent, name, box(cx, cy, size, size + 34));
    ChestRewardCell::Parts parts;
    parts.bg = &UIBuilder::image(cell, "Bg", box(size / 2, size / 2, size, size), "ui/reward-bg-WHITE");
    parts.icon = &UIBuilder::image(cell, "Icon", box(size / 2, size / 2, size * 0.72f, size * 0.72f), "");
    parts.productIcon =
        &UIBuilder::image(cell, "Product", box(size * 0.78f, size * 0.78f, size * 0.4f, size * 0.4f), "");
    parts.number = &UIBuilder::text(cell, "Number", box(size * 0.4f, size * 0.82f, size * 0.6f, 26), "", 20,
                                    Color::white(), Text::Alignment::MiddleLeft);
    // Wider than the square by 15 on each side, which the spacing between neighbouring cells has
    // to leave free.
    parts.name = &UIBuilder::text(cell, "Name", box(size / 2, size + 18, size + 30, 30), "", 17);
    ChestRewardCell c;
    c.wire(parts);
    return c;
}

// A hidden panel over the screen, with its dimmer and an OK button that closes it.
RectTransform& openPanel(GameObject& frame, const std::string& name, Vec2 size, Button*& ok) {
    // The canvas is what gets hidden and shown, but the inner panel is what is returned, so a
    // caller reaches the canvas through the panel's parent. The button comes back through ok.
    Canvas& root = UIBuilder::canvas(name, openPanelOrder, &frame);
    root.gameObject().setActive(false);
    root.gameObject().addComponent<RectTransform>(TD::stretch());
    // Made before the panel, so that it lies behind it.
    UIBuilder::image(root, "Dimmer", TD::stretch(), "", dimmer);
    RectTransform& panel = UIBuilder::panel(root, "Panel", TD::centered(size.x, size.y));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame");
    ok = &UIBuilder::button(panel, "OK", box(size.x / 2, size.y - 50, 200, 60), "ui/button-green", "OK", 28);
    EscapeCloser::mark(*ok);
    return panel;
}

// A ruby button: "x1" or "x10" with the ruby and the price beside it.
Button& rubyButton(RectTransform& card, const std::string& name, const std::string& label, int price,
                   float cy) {
    Button& b = UIBuilder::button(card, name, box(145, cy, 250, 60), "ui/button-ruby");
    UIBuilder::text(b, "Label", box(60, 30, 90, 50), label, 26);
    // Lets a press on the ruby picture through to the button under it.
    UIBuilder::image(b, "Ruby", box(130, 30, 32, 32), "icon/ruby").setRaycastTarget(false);
    // The price is written once here, so it does not follow a later change of the amount.
    UIBuilder::text(b, "Price", box(195, 30, 90, 50), std::to_string(price), 26, Color::white(),
                    Text::Alignment::MiddleLeft);
    return b;
}

} // namespace

GameObject& buildTreasureScreen(UIBuilder::Parent parent, MainMenu& menu, AccessoriesManager* am) {
    RectTransform& frame = MenuScreenFrame::build(parent, "Treasure", "Treasure", menu);
    GameObject& root = frame.gameObject();
    ChestManager& manager = root.addComponent<ChestManager>();
    ChestCountDown& ccd = root.addComponent<ChestCountDown>();
    ChestManager::Parts parts;
    parts.am = am;
    parts.ccd = &ccd;

    for (int k = 0; k < chestTypeCount; ++k) {
        const auto type = static_cast<ChestType>(k);
        const size_t i = static_cast<size_t>(k);
        // Centres fall at 170, 483, 796 and 1109; with cards 290 wide that leaves 23 between
        // neighbours.
        const float cx = 170.0f + 313.0f * static_cast<float>(k);
        RectTransform& card = UIBuilder::panel(frame, "Chest" + std::to_string(k), box(cx, 345, 290, 540));
        UIBuilder::image(card, "Card", TD::stretch(), "ui/panel", cardColor);
        UIBuilder::text(card, "Name", box(145, 30, 270, 40), chestNames[k], 28, Color::yellow());
        RectTransform& picture = UIBuilder::panel(card, "Picture", box(145, 135, 200, 150));
        chestPicture(picture, 100, 80, 170, type, nullptr);
        UIBuilder::image(card, "KeyIcon", box(110, 245, 50, 50),
                         std::string("item/") + ChestKinds::keyCode[i]);
        parts.keyNumber[i] = &UIBuilder::text(card, "KeyNumber", box(180, 245, 90, 44), "x0", 28,
                                              Color::white(), Text::Alignment::MiddleLeft);
        // The kinds with a free opening come first in the order, and countDowns has room for those
        // alone, so k must be tested before it is used as an index.
        if (k < freeChestKinds)
            parts.countDowns[i] =
                &UIBuilder::text(card, "CountDown", box(145, 292, 270, 32), "", 22, Color::cyan());
        else
            UIBuilder::text(card, "NoFree", box(145, 292, 270, 32), "Keys or ruby only", 20, dimText);

        // One of the three x1 buttons shows at a time, in one place.
        if (k < freeChestKinds) {
            Button& free =
                UIBuilder::button(card, "FreeX1", box(145, 360, 250, 60), "ui/button-green", "Free x1", 26);
            // The type is captured by value because it is local to this turn of the loop; the
            // manager outlives the loop and is captured by reference. The other listeners do the
            // same.
            free.onClick.addListener([&manager, type] { manager.freex1(type); });
            // For the legendary chest this entry stays null, so code that walks freeX1Btns has to
            // check it.
            parts.freeX1Btns[i] = &free;
        }
        Button& useOne =
            UIBuilder::button(card, "UseKeyX1", box(145, 360, 250, 60), "ui/button-gold", "Use key x1", 26);
        useOne.onClick.addListener([&manager, type] { manager.useX1Key(type); });
        parts.useKeyX1Btns[i] = &useOne;
        // The price on the button is read from the same ChestKinds table entry as the kind's
        // index, so label and kind cannot drift apart.
        Button& buyOne = rubyButton(card, "RubyX1", "x1", ChestKinds::rubyX1[i], 360);
        buyOne.onClick.addListener([&manager, type] { manager.buyX1Key(type); });
        parts.rubyX1Btns[i] = &buyOne;

        // The two x10 buttons share one place as well, so they rely on setUI to show no more than
        // one of them.
        Button& useTen = UIBuilder::button(card, "UseKeyX10", box(145, 440, 250, 60), "ui/button-gold",
                                           "Use keys x10", 26);
        useTen.onClick.addListener([&manager, type] { manager.usex10Key(type); });
        parts.useKeyX10Btns[i] = &useTen;
        Button& buyTen = rubyButton(card, "RubyX10", "x10", ChestKinds::rubyX10[i], 440);
        buyTen.onClick.addListener([&manager, type] { manager.buyx10Key(type); });
        parts.rubyX10Btns[i] = &buyTen;
        UIBuilder::text(card, "Odds", box(145, 505, 270, 30), "Materials x50 or a scroll", 18, dimText);
    }

    Button* okOne = nullptr;
    RectTransform& one = openPanel(root, "OpenChest", {520, 470}, okOne);
    UIBuilder::text(one, "Title", box(260, 40, 400, 44), "You got", 32, Color::yellow());
    RectTransform& onePicture = UIBuilder::panel(one, "Picture", box(260, 135, 200, 130));
    // Silver is only the first picture; passing parts registers these images so they can be
    // changed to the kind being opened.
    chestPicture(onePicture, 100, 70, 150, ChestType::SILVER, &parts);
    parts.x1Item = rewardCell(one, "Item", 260, 300, 130);
    // The panel's parent is the canvas object, so switching it shows or hides dimmer and contents
    // together.
    parts.openChest = &one.gameObject().transform().parent()->gameObject();
    okOne->onClick.addListener([&manager] { manager.closeOpenChest(); });

    Button* okTen = nullptr;
    RectTransform& ten = openPanel(root, "Openx10Chest", {1040, 580}, okTen);
    UIBuilder::text(ten, "Title", box(520, 36, 400, 44), "You got", 32, Color::yellow());
    RectTransform& tenPicture = UIBuilder::panel(ten, "Picture", box(160, 50, 120, 90));
    chestPicture(tenPicture, 60, 45, 90, ChestType::SILVER, &parts);
    for (int c = 0; c < ChestManager::x10; ++c) {
        // Two rows of five: c = 7 is column 2 of row 1, at x 520, y 350. The columns are 190 apart
        // and the names 150 wide, so 40 stays free between names.
        const float x = 140.0f + 190.0f * static_cast<float>(c % 5);
        const float y = 165.0f + 185.0f * static_cast<float>(c / 5);
        parts.x10Items[static_cast<size_t>(c)] = rewardCell(ten, "Item" + std::to_string(c), x, y, 120);
    }
    parts.openx10Chest = &ten.gameObject().transform().parent()->gameObject();
    okTen->onClick.addListener([&manager] { manager.closeOpenx10Chest(); });

    ChestsData data;
    // Without a catalogue the ranges stay as default-constructed, and the manager still receives
    // them.
    if (const MainItemsDefine* catalogue = ItemCatalogue::current()) data.load(*catalogue);
    manager.setChestsData(std::move(data));
    // wire() copies the struct, so a pointer stored in parts after this line would not reach the
    // manager.
    manager.wire(parts);
    ccd.wire({.countDowns = parts.countDowns, .chestManager = &manager});
    return root;
}
