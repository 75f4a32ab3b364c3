/*
 * Builds the crafting screen and returns it wired but not opened. The panel for the finished piece
 * comes first, on its own canvas, then the window with its two lists on the left and the workbench
 * on the right, and last the layer for the flying orbs. The pointers gathered on the way go into
 * one CraftItem::Parts, which is moved into the screen at the end. Requirement rows and orbs are
 * matched by index later, so both loops use the same count.
 */
#include "ui/crafting/CraftScreenBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "ui/crafting/CraftItem.h"
#include "ui/crafting/GotItemPopup.h"
#include "ui/crafting/ResItemWrapper.h"
#include "ui/inventory/WalletWindow.h"

namespace {

// Over the inventory screen (30), under its info panels (40); the got-item panel over both.
constexpr int screenOrder = 35;
constexpr int gotItemOrder = 45;
// Requirement rows and option lines the workbench has room for.
constexpr int requirementRows = 4;
constexpr int optionLines = 4;

constexpr Color dimmer{0, 0, 0, 0.6f};
constexpr Color dimText{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color orbColor{0.55f, 0.85f, 1.0f, 1.0f};
constexpr Color glowColor{1.0f, 0.95f, 0.6f, 0.45f};

using TD = RectTransformData;

// Takes the centre in place of the top left corner: box(150, 105, 110, 110) becomes at(95, 50,
// 110, 110).
TD box(float centreX, float centreY, float width, float height) {
    return TD::at(centreX - width / 2, centreY - height / 2, width, height);
}

// The open/close animator and click sound every window of the menu has.
template <class T> T& addWindow(GameObject& obj) {
    // T has to offer a wireFrame that takes the animator, the object and the audio source in this
    // order. The state names and the click sound are set here once for both windows of this
    // screen.
    Animator& animator = obj.addComponent<Animator>(
        std::vector<Animator::State>{{"popupOpen", 0.3f, false}, {"popupClose", 0.3f, false}});
    AudioSource& audio = obj.addComponent<AudioSource>();
    audio.setClip(AudioClips::get("ui/click"));
    T& window = obj.addComponent<T>();
    window.wireFrame({&animator, &obj, &audio});
    return window;
}

GotItemPopup& buildGotItem(GameObject& canvas) {
    Canvas& root = UIBuilder::canvas("CraftGotItem", gotItemOrder, &canvas);
    GameObject& obj = root.gameObject();
    // Switched off before its widgets are added, so the panel stays out of sight until openGetItem
    // shows it.
    obj.setActive(false);
    obj.addComponent<RectTransform>(TD::stretch());
    UIBuilder::image(root, "Dimmer", TD::stretch(), "", dimmer);
    RectTransform& panel = UIBuilder::panel(root, "Panel", TD::centered(520, 400));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame");
    UIBuilder::text(panel, "Title", box(260, 50, 440, 44), "Crafted!", 32, Color::yellow());
    GotItemPopup::Parts parts;
    parts.icon = &UIBuilder::image(panel, "Icon", box(260, 165, 140, 140), "");
    // Lies over the lower right corner of the icon, so it is created after the icon to be drawn on
    // top of it.
    parts.levelTxt = &UIBuilder::text(panel, "Level", box(310, 220, 60, 28), "", 22, Color::yellow(),
                                      Text::Alignment::MiddleRight);
    parts.nameTxt = &UIBuilder::text(panel, "Name", box(260, 270, 460, 40), "", 28);
    parts.okBtn = &UIBuilder::button(panel, "OK", box(260, 345, 200, 64), "ui/button-green", "OK", 28);
    GotItemPopup& popup = addWindow<GotItemPopup>(obj);
    popup.wire(parts);
    parts.okBtn->onClick.addListener([&popup] { popup.close(); });
    return popup;
}

// A titled list on the left: a scroll view whose content holds the cells.
ResItemWrapper& buildList(GameObject& root, const std::string& name, const std::string& title, float top,
                          float height, ResItemWrapper::TypeRes type, CraftItem& screen) {
    RectTransform& area = UIBuilder::panel(root, name, TD::at(30, top, 460, height));
    UIBuilder::image(area, "Frame", TD::stretch(), "ui/panel");
    UIBuilder::text(area, "Title", TD::at(16, 6, 300, 34), title, 24, dimText, Text::Alignment::MiddleLeft);
    // The view leaves 44 for the title and 10 below: a list 250 high gets a view of 196. The
    // content starts at the same size as the view.
    ScrollRect& scroll = UIBuilder::scrollView(area, "Scroll", TD::at(12, 44, 436, height - 54),
                                               {436, height - 54}, false, true);
    ResItemWrapper& list = area.gameObject().addComponent<ResItemWrapper>();
    list.wire({.content = scroll.content(), .screen = &screen}, type);
    return list;
}

// One price button: the coin or gem and the price under a "Craft" caption.
Button& priceButton(RectTransform& bench, const std::string& name, float x, const std::string& sprite,
                    const std::string& icon, Text*& priceOut, Image*& iconOut) {
    // The two out parameters are references to pointers, so one call fills the price and icon
    // fields of Parts along with the button it returns.
    Button& button = UIBuilder::button(bench, name, box(x, 545, 250, 80), sprite);
    UIBuilder::text(button, "Caption", TD::at(0, 6, 250, 32), "Craft", 26);
    iconOut = &UIBuilder::image(button, "Icon", TD::at(70, 40, 32, 32), icon);
    iconOut->setRaycastTarget(false);
    priceOut = &UIBuilder::text(button, "Price", TD::at(108, 38, 120, 36), "", 24, Color::white(),
                                Text::Alignment::MiddleLeft);
    return button;
}

} // namespace

CraftItem& buildCraftScreen(GameObject& canvas) {
    GotItemPopup& gotItem = buildGotItem(canvas);

    const WalletWindow window = WalletWindow::build(canvas, "CraftItem", "Craft", screenOrder);
    Canvas& rootCanvas = *window.canvas;
    GameObject& root = *window.root;
    Text& gold = *window.gold;
    Text& ruby = *window.ruby;
    CraftItem& screen = addWindow<CraftItem>(root);

    CraftItem::Parts parts;
    parts.goldTxt = &gold;
    parts.rubyTxt = &ruby;
    parts.getItemPop = &gotItem;
    // The index is the rarity value of the scroll, so the order must follow those values. The
    // first picture is also the one shown while nothing is selected.
    parts.scrollLevels = {"item/SCROLL-WHITE", "item/SCROLL-GREEN",  "item/SCROLL-BLUE",
                          "item/SCROLL-PINK",  "item/SCROLL-YELLOW", "item/SCROLL-RED"};
    parts.scrollList =
        &buildList(root, "Scrolls", "Scrolls", 84, 250, ResItemWrapper::TypeRes::SCROLL, screen);
    // The upper list ends at 84 + 250 = 334, this one starts 12 below and ends at 346 + 354 = 700,
    // level with the bottom of the workbench at 84 + 616.
    parts.resList =
        &buildList(root, "Materials", "Materials", 346, 354, ResItemWrapper::TypeRes::RES, screen);

    // The workbench on the right: scroll, arrow, product; the product's options; what it needs; the prices.
    RectTransform& bench = UIBuilder::panel(root, "Workbench", TD::at(510, 84, 740, 616));
    UIBuilder::image(bench, "Frame", TD::stretch(), "ui/panel");
    parts.scrollIcon = &UIBuilder::image(bench, "Scroll", box(150, 105, 110, 110), parts.scrollLevels[0]);
    UIBuilder::image(bench, "Arrow", box(290, 105, 60, 60), "ui/arrow-right").setRaycastTarget(false);
    // Created before the product so that it lies behind it, around the same centre. It is left
    // switched on here; hideEffects turns it off when the screen is enabled.
    parts.glow =
        &UIBuilder::image(bench, "Glow", box(440, 105, 200, 200), "icon/exp", glowColor).gameObject();
    parts.glow->getComponent<Image>()->setRaycastTarget(false);
    parts.itemReward = &UIBuilder::image(bench, "Product", box(440, 105, 140, 140), "");
    parts.itemReward->setRaycastTarget(false);
    parts.productName = &UIBuilder::text(bench, "ProductName", box(370, 195, 700, 40), "", 30);
    // Shares its area with the preview and the option lines. They do not collide because the hint
    // is hidden when a scroll is selected, and the others are hidden when none is.
    parts.hintTxt = &UIBuilder::text(bench, "Hint", box(370, 260, 700, 40), "", 24, dimText);

    parts.itemPreview = &UIBuilder::image(bench, "Preview", box(80, 275, 80, 80), "");
    // Four lines of 28 starting at 232 end at 344, which leaves 8 above the caption at 352. More
    // lines would run into it.
    for (int i = 0; i < optionLines; ++i)
        parts.productOptions.push_back(&UIBuilder::text(
            bench, "Option" + std::to_string(i), TD::at(140, 232 + 28.0f * static_cast<float>(i), 580, 28),
            "", 20, Color::white(), Text::Alignment::MiddleLeft));

    parts.needsLabel = &UIBuilder::text(bench, "Needs", TD::at(24, 352, 300, 30), "Materials needed", 22,
                                        dimText, Text::Alignment::MiddleLeft)
                            .gameObject();
    // Fills two columns row by row: i % 2 picks the column and i / 2 the line. Row 3 gets x = 24 +
    // 350 = 374 and y = 388 + 56 = 444.
    for (int i = 0; i < requirementRows; ++i) {
        const float x = 24.0f + 350.0f * static_cast<float>(i % 2);
        const float y = 388.0f + 56.0f * static_cast<float>(i / 2);
        RectTransform& row = UIBuilder::panel(bench, "Require" + std::to_string(i), TD::at(x, y, 340, 50));
        UIBuilder::image(row, "Frame", TD::stretch(), "ui/row");
        SlotRequire::Parts rowParts;
        rowParts.row = &row.gameObject();
        rowParts.icon = &UIBuilder::image(row, "Icon", TD::at(4, 3, 44, 44), "");
        rowParts.name = &UIBuilder::text(row, "Name", TD::at(56, 0, 180, 50), "", 20, Color::white(),
                                         Text::Alignment::MiddleLeft);
        rowParts.number = &UIBuilder::text(row, "Number", TD::at(236, 0, 96, 50), "", 22, Color::white(),
                                           Text::Alignment::MiddleRight);
        parts.slotRequires.emplace_back(rowParts);
    }

    // The centres 230 and 510 lie 140 to either side of 370, the middle of the bench, with a gap
    // of 30 between the buttons.
    parts.craftGoldBtn = &priceButton(bench, "CraftGold", 230, "ui/button-green", "icon/gold",
                                      parts.goldCostTxt, parts.goldIcon);
    parts.craftRubyBtn = &priceButton(bench, "CraftRuby", 510, "ui/button-red", "icon/ruby",
                                      parts.rubyCostTxt, parts.rubyIcon);

    // The effects fly over everything on the screen, so they sit last, on a layer that catches no presses.
    RectTransform& effects = UIBuilder::panel(root, "Effects", TD::stretch());
    // One orb for each requirement row, since shootOrbs pairs them by index. Their place here does
    // not matter: they start hidden and are moved to an icon before they fly.
    for (int i = 0; i < requirementRows; ++i) {
        Image& orb = UIBuilder::image(effects, "Orb" + std::to_string(i), TD::at(0, 0, 40, 40), "icon/energy",
                                      orbColor);
        orb.setRaycastTarget(false);
        orb.gameObject().setActive(false);
        parts.orbs.push_back(&orb.gameObject());
    }
    // This animator is separate from the one addWindow put on the root, which has the open and
    // close states. The end of "Craft" fires the callback set in CraftItem::wire, so the state
    // name must match there.
    parts.craftAnimator = &bench.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"Idle", 1.0f, true}, {"Craft", CraftItem::craftTime, false}});

    parts.closeBtn =
        &UIBuilder::button(rootCanvas, "Close", box(1230, 40, 56, 56), "ui/button-close", "X", 28);
    parts.craftGoldBtn->onClick.addListener([&screen] { screen.craft(CraftItem::goldType); });
    parts.craftRubyBtn->onClick.addListener([&screen] { screen.craft(CraftItem::goldType + 1); });
    parts.closeBtn->onClick.addListener([&screen] { screen.close(); });
    // Comes last because parts is moved away here: the listeners above still read its button
    // pointers.
    screen.wire(std::move(parts));
    return screen;
}
