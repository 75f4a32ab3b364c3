/*
 * Builds the inventory screen and the popups it uses under one canvas, and connects their buttons
 * to the behaviour components. Popups come first because the screen, its grids and
 * InventoryManager are given pointers to them. makePopup gives each popup the same hidden root,
 * panel, animator and sound, and the functions after it add the widgets and pass them on through
 * wire calls. ExtendPopup and the screen need each other, so the popup's parts are kept open until
 * the screen component exists. Coordinates are box centres within the parent.
 */
#include "ui/builders/InventoryScreenBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIBuilder.h"
#include "ui/crafting/CraftItem.h"
#include "ui/crafting/CraftScreenBuilder.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/inventory/AttrItemInfoPanel.h"
#include "ui/inventory/ExtendPopup.h"
#include "ui/inventory/InventoryGrid.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/inventory/ItemSlotUI.h"
#include "ui/inventory/MainItemInfoPanel.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/inventory/ResItemInfoPanel.h"
#include "ui/inventory/ScrollItemInfoPanel.h"
#include "ui/inventory/SellPop.h"
#include "ui/inventory/WalletWindow.h"
#include "ui/menu/EscapeCloser.h"

namespace {

// Drawing orders: the screen over the menu, its panels over the screen, the full-inventory notice over
// every other screen that may raise it; the shared message popup (100) stays above all of them.
constexpr int screenOrder = 30;
constexpr int panelOrder = 40;
// For the sell and extend popups. It has to stay above panelOrder, so that a sale can be confirmed
// over the item panel, and below noticeOrder.
constexpr int confirmOrder = 45;
constexpr int noticeOrder = 50;

constexpr Color dimmer{0, 0, 0, 0.6f};
constexpr Color dimText{0.8f, 0.8f, 0.8f, 1.0f};

using TD = RectTransformData;

// A fixed box by its centre in the parent, as the layouts below are written.
TD box(float centreX, float centreY, float width, float height) {
    // Turns a centre into the top-left corner that RectTransformData::at takes. The info panels'
    // close button, box(722, 38, 56, 56), becomes at(694, 10, 56, 56) and ends at 750, which is 10
    // from the edge of the 760 wide panel.
    return TD::at(centreX - width / 2, centreY - height / 2, width, height);
}

// A hidden popup root (its own canvas) with the open/close animator and click sound; the popup behaviour
// sits on the root, the returned panel is where its widgets go.
template <class T>
T& makePopup(GameObject& canvas, const std::string& name, int order, Vec2 size, RectTransform*& panelOut,
             bool dim = true) {
    // A separate canvas gives the popup its own drawing order. T needs a wireFrame that takes the
    // animator, the root object and the audio source.
    Canvas& root = UIBuilder::canvas(name, order, &canvas);
    GameObject& obj = root.gameObject();
    // Hidden before anything is added, so nothing of it wakes until it is first shown.
    obj.setActive(false);
    obj.addComponent<RectTransform>(TD::stretch());
    // The dimmer catches presses so nothing under the popup can be used while it is open.
    if (dim) UIBuilder::image(root, "Dimmer", TD::stretch(), "", dimmer);
    // The name matters: buildInventoryScreen looks up a child called "Panel" to add the Craft
    // button. With another name the lookup would fail and the button would be left out without an
    // error.
    RectTransform& panel = UIBuilder::panel(root, "Panel", TD::centered(size.x, size.y));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame");
    Animator& animator = obj.addComponent<Animator>(
        std::vector<Animator::State>{{"popupOpen", 0.3f, false}, {"popupClose", 0.3f, false}});
    AudioSource& audio = obj.addComponent<AudioSource>();
    audio.setClip(AudioClips::get("ui/click"));
    // Added after the animator and the audio source, because wireFrame hands it pointers to both.
    T& popup = obj.addComponent<T>();
    popup.wireFrame({&animator, &obj, &audio});
    panelOut = &panel;
    return popup;
}

// Marks the button for EscapeCloser but adds no listener; the caller has to connect onClick to its
// own popup.
Button& closeButton(RectTransform& panel, float x, float y) {
    Button& close = UIBuilder::button(panel, "Close", box(x, y, 56, 56), "ui/button-close", "X", 28);
    EscapeCloser::mark(close);
    return close;
}

// The parts every info panel shares; the panel is 760 x 500.
void buildInfoCommon(ItemInfoPanel& p, RectTransform& panel) {
    // Called right after makePopup by the builders of all four item panels. What is special to a
    // panel goes in the space left free here: the right side between the rarity line and the
    // description, and the place beside Sell.
    ItemInfoPanel::InfoParts parts;
    parts.icon = &UIBuilder::image(panel, "Icon", box(120, 130, 150, 150), "");
    parts.nameTxt = &UIBuilder::text(panel, "Name", box(470, 60, 520, 44), "", 30, Color::white(),
                                     Text::Alignment::MiddleLeft);
    parts.rarityTxt = &UIBuilder::text(panel, "Rarity", box(470, 100, 520, 30), "", 22, Color::white(),
                                       Text::Alignment::MiddleLeft);
    // Runs along the lower part of the panel by default. buildStackInfo moves it up beside the
    // icon afterwards.
    parts.desTxt = &UIBuilder::text(panel, "Description", box(380, 385, 680, 44), "", 18, dimText);
    parts.sellValueTxt = &UIBuilder::text(panel, "SellValue", box(160, 450, 260, 44), "", 22, Color::yellow(),
                                          Text::Alignment::MiddleLeft);
    // Covers x 545 to 715. The slot centred at 440 on the same line, 355 to 525, is left free for
    // Equip on equipment and Craft on scrolls.
    parts.sellBtn = &UIBuilder::button(panel, "Sell", box(630, 450, 170, 56), "ui/button-red", "Sell", 26);
    parts.closeBtn = &closeButton(panel, 722, 38);
    // parts is copied in and not moved, since the listeners below still read its buttons.
    p.wireInfo(parts);
    parts.sellBtn->onClick.addListener([&p] { p.onSell(); });
    parts.closeBtn->onClick.addListener([&p] { p.close(); });
    EscapeCloser::mark(*parts.closeBtn);
}

MainItemInfoPanel& buildMainInfo(GameObject& canvas) {
    RectTransform* panel = nullptr;
    MainItemInfoPanel& p =
        makePopup<MainItemInfoPanel>(canvas, "MainItemInfoPop", panelOrder, {760, 500}, panel);
    buildInfoCommon(p, *panel);
    MainItemInfoPanel::Parts parts;
    parts.levelTxt = &UIBuilder::text(*panel, "Level", box(120, 225, 150, 32), "", 24, Color::yellow());
    parts.slotTxt = &UIBuilder::text(*panel, "SlotType", box(470, 136, 520, 30), "", 20, dimText,
                                     Text::Alignment::MiddleLeft);
    // Option lines step by 36 from y 185, so the fifth is centred at 329 and ends at 345, clear of
    // the description that starts at 363. A sixth would run into it.
    for (int i = 0; i < 5; ++i)
        parts.optionTxts.push_back(&UIBuilder::text(*panel, "Option" + std::to_string(i),
                                                    box(470, 185 + 36.0f * i, 520, 32), "", 20,
                                                    Color::white(), Text::Alignment::MiddleLeft));
    parts.equipBtn = &UIBuilder::button(*panel, "Equip", box(440, 450, 170, 56), "ui/button-green",
                                        MainItemInfoPanel::equipText, 26);
    // The label is kept apart from the button so that the panel can change its wording after the
    // build.
    parts.equipTxt = UIBuilder::labelOf(*parts.equipBtn);
    parts.equipBtn->onClick.addListener([&p] { p.onEquip(); });
    // parts may be moved because nothing reads it afterwards; the Equip listener was added above
    // for that reason.
    p.wire(std::move(parts));
    return p;
}

ScrollItemInfoPanel& buildScrollInfo(GameObject& canvas) {
    RectTransform* panel = nullptr;
    ScrollItemInfoPanel& p =
        makePopup<ScrollItemInfoPanel>(canvas, "ScrollItemInfoPop", panelOrder, {760, 500}, panel);
    buildInfoCommon(p, *panel);
    UIBuilder::text(*panel, "Crafts", box(120, 240, 200, 28), "Crafts", 20, dimText);
    ScrollItemInfoPanel::Parts parts;
    parts.productIcon = &UIBuilder::image(*panel, "Product", box(120, 300, 90, 90), "");
    parts.productNameTxt = &UIBuilder::text(*panel, "ProductName", box(470, 140, 520, 30), "", 22,
                                            Color::white(), Text::Alignment::MiddleLeft);
    // Up to four ingredient lines at y 190, 226, 262 and 298, all created empty. They sit to the
    // right of the product's picture.
    for (int i = 0; i < 4; ++i)
        parts.costTxts.push_back(&UIBuilder::text(*panel, "Cost" + std::to_string(i),
                                                  box(470, 190 + 36.0f * i, 520, 32), "", 20, Color::white(),
                                                  Text::Alignment::MiddleLeft));
    p.wire(std::move(parts));
    return p;
}

// Shared by the material and consumable panels. T has to offer both the common info parts and the
// stack parts, with onSliderChanged for the slider.
template <class T> T& buildStackInfo(GameObject& canvas, const std::string& name) {
    RectTransform* panel = nullptr;
    T& p = makePopup<T>(canvas, name, panelOrder, {760, 500}, panel);
    buildInfoCommon(p, *panel);
    // Has to come after buildInfoCommon, which creates this text and wires it. The description is
    // moved up to the right of the icon and set to the left to line up with the name.
    Text* des = p.infoParts().desTxt;
    des->gameObject().template getComponent<RectTransform>()->setLayout(box(470, 170, 520, 60));
    des->setAlignment(Text::Alignment::MiddleLeft);
    StackInfoPanel::StackParts parts;
    // All three numbers are 1 because no item is known while building; the size of the stack can
    // only be set once the panel is given one.
    parts.slider = &UIBuilder::slider(*panel, "Count", box(430, 290, 520, 30), 1, 1, 1);
    // The listener receives a float, so whole steps are needed for the value to stand for a number
    // of items.
    parts.slider->setWholeNumbers(true);
    parts.numberTxt = &UIBuilder::text(*panel, "Number", box(430, 335, 200, 34), "", 24);
    parts.slider->onValueChanged.addListener([&p](float v) { p.onSliderChanged(v); });
    p.wireStack(parts);
    return p;
}

SellPop& buildSellPop(GameObject& canvas) {
    RectTransform* panel = nullptr;
    // Uses confirmOrder so that it draws over the item panel, which sits at panelOrder. The two
    // buttons lie at 170 and 390, each 110 from the middle of the 560 wide panel.
    SellPop& p = makePopup<SellPop>(canvas, "SellPop", confirmOrder, {560, 340}, panel);
    SellPop::Parts parts;
    parts.icon = &UIBuilder::image(*panel, "Icon", box(280, 90, 100, 100), "");
    parts.contentTxt = &UIBuilder::text(*panel, "Content", box(280, 170, 500, 40), "", 26);
    UIBuilder::image(*panel, "Gold", box(230, 220, 40, 40), "icon/gold");
    parts.priceTxt = &UIBuilder::text(*panel, "Price", box(320, 220, 120, 40), "", 28, Color::yellow(),
                                      Text::Alignment::MiddleLeft);
    parts.sellBtn = &UIBuilder::button(*panel, "Sell", box(170, 290, 180, 56), "ui/button-red", "Sell", 26);
    parts.closeBtn =
        &UIBuilder::button(*panel, "Cancel", box(390, 290, 180, 56), "ui/button-grey", "Cancel", 26);
    parts.sellBtn->onClick.addListener([&p] { p.sell(); });
    parts.closeBtn->onClick.addListener([&p] { p.close(); });
    p.wire(parts);
    return p;
}

// Its screen is left for the caller to add before wiring.
ExtendPopup& buildExtendPop(GameObject& canvas, ExtendPopup::Parts& parts) {
    RectTransform* panel = nullptr;
    ExtendPopup& p = makePopup<ExtendPopup>(canvas, "ExtendPop", confirmOrder, {600, 380}, panel);
    parts.titleTxt = &UIBuilder::text(*panel, "Title", box(300, 50, 460, 44), "", 30);
    parts.slotTxt = &UIBuilder::text(*panel, "Slots", box(300, 105, 300, 34), "", 24, dimText);
    // The offers come from the popup's own list, so names, labels and the amounts passed to
    // buySlot cannot drift apart. Columns are centred at 160 and 440; a third would be at 720,
    // outside the 600 wide panel, so a longer list needs a new layout.
    for (size_t i = 0; i < p.numbers().size(); ++i) {
        const int number = p.numbers()[i];
        const float x = 160.0f + 280.0f * static_cast<float>(i);
        Button& buy = UIBuilder::button(*panel, "Buy" + std::to_string(number), box(x, 210, 220, 90),
                                        "ui/button-green", "+" + std::to_string(number) + " slots", 26);
        UIBuilder::image(*panel, "Ruby" + std::to_string(number), box(x - 40, 295, 36, 36), "icon/ruby");
        Text& price = UIBuilder::text(*panel, "Price" + std::to_string(number), box(x + 30, 295, 100, 36), "",
                                      24, Color::white(), Text::Alignment::MiddleLeft);
        // number is captured by value, as it ends with this pass of the loop.
        buy.onClick.addListener([&p, number] { p.buySlot(number); });
        // Button and price are pushed together, so entry i of both lists belongs to entry i of
        // numbers().
        parts.buyBtns.push_back(&buy);
        parts.priceTxts.push_back(&price);
    }
    parts.closeBtn = &closeButton(*panel, 562, 38);
    parts.closeBtn->onClick.addListener([&p] { p.close(); });
    return p;
}

OutOfSlotItemPopup& buildOutOfSlot(GameObject& canvas) {
    RectTransform* panel = nullptr;
    OutOfSlotItemPopup& p =
        makePopup<OutOfSlotItemPopup>(canvas, "OutOfSlotItem", noticeOrder, {640, 320}, panel);
    OutOfSlotItemPopup::Parts parts;
    parts.txtContent = &UIBuilder::text(*panel, "Content", box(320, 125, 560, 170), "", 26);
    parts.btnOk = &UIBuilder::button(*panel, "OK", box(320, 260, 200, 64), "ui/button-green", "OK", 28);
    parts.btnOk->onClick.addListener([&p] { p.ok(); });
    // There is no X on this popup, so its only button is the one marked for EscapeCloser.
    EscapeCloser::mark(*parts.btnOk);
    p.wire(parts);
    return p;
}

// One grid of the screen in the area right of the hero (760 x 560 at its place).
InventoryGrid& buildGrid(GameObject& parent, const std::string& name, TypeExtend type,
                         ExtendPopup& extendPop) {
    // Covers x 480 to 1240 and y 140 to 700, right under the tabs. All the grids are given this
    // same place, so only one of them may be active at a time.
    RectTransform& area = UIBuilder::panel(parent, name, box(860, 420, 760, 560));
    ScrollRect& scroll =
        UIBuilder::scrollView(area, "Scroll", box(380, 245, 752, 480), {752, 480}, false, true);
    InventoryGrid& grid = area.gameObject().addComponent<InventoryGrid>();
    // Set before wire so that the grid already knows which kind of items it holds when it gets its
    // parts.
    grid.setType(type);
    InventoryGrid::Parts parts;
    parts.content = scroll.content();
    parts.slotTxt = &UIBuilder::text(area, "SlotCount", box(500, 525, 160, 40), "", 24, Color::white(),
                                     Text::Alignment::MiddleRight);
    parts.extendBtn =
        &UIBuilder::button(area, "Extend", box(670, 525, 160, 50), "ui/button-green", "+ Slots", 24);
    // One popup is shared by all the grids, so it is not tied to a single type of slot when it is
    // built.
    parts.extendPop = &extendPop;
    parts.extendBtn->onClick.addListener([&grid] { grid.onExtend(); });
    // No cells yet: the grid makes as many as the record asks for when it is first shown.
    grid.wire(parts);
    return grid;
}

// The hero's six worn pieces around the figure, and the stats under it (panel 400 x 600).
void buildHero(AccessoriesManager::Parts& screen, GameObject& root) {
    // Fills the worn slots and the stat texts straight into the caller's parts, so it must run
    // before those parts are wired to the screen.
    RectTransform& hero = UIBuilder::panel(root, "Hero", box(240, 400, 400, 600));
    UIBuilder::image(hero, "Frame", TD::stretch(), "ui/panel");
    UIBuilder::image(hero, "Figure", box(200, 200, 150, 260), "ui/hero-figure").setRaycastTarget(false);
    struct Place {
        MainItemType type;
        float x, y;
    };
    // Two columns, each 138 from the middle of the 400 wide panel, with the figure between them.
    const Place places[] = {{MainItemType::ARMOR, 62, 80},    {MainItemType::GLOVER, 62, 200},
                            {MainItemType::PANTS, 62, 320},   {MainItemType::RING, 338, 80},
                            {MainItemType::AMULET, 338, 200}, {MainItemType::SHOE, 338, 320}};
    for (const Place& place : places)
        screen.equipSlots[static_cast<size_t>(place.type)] =
            &ItemSlotUI::build(hero.gameObject(), "Worn" + std::to_string(static_cast<int>(place.type)),
                               box(place.x, place.y, 96, 96));
    struct Stat {
        const char* label;
        const char* icon;
        Text** field;
    };
    // The third member is the address of a field in the screen's parts, which lets one loop create
    // the three rows and store each value text where it belongs.
    const Stat stats[] = {{"HP", "icon/hp", &screen.hpTxt},
                          {"ATK", "icon/atk", &screen.atkTxt},
                          {"DEF", "icon/def", &screen.defTxt}};
    // Rows are centred at y 440, 490 and 540. The count is written out, so a stat added to the
    // table also needs this limit raised.
    for (int i = 0; i < 3; ++i) {
        const float y = 440.0f + 50.0f * static_cast<float>(i);
        UIBuilder::image(hero, std::string(stats[i].label) + "Icon", box(70, y, 36, 36), stats[i].icon);
        UIBuilder::text(hero, std::string(stats[i].label) + "Label", box(150, y, 100, 40), stats[i].label, 24,
                        dimText, Text::Alignment::MiddleLeft);
        *stats[i].field = &UIBuilder::text(hero, std::string(stats[i].label) + "Value", box(290, y, 160, 40),
                                           "", 26, Color::white(), Text::Alignment::MiddleRight);
    }
}

} // namespace

GameObject& buildInventoryScreen(GameObject& canvas) {
    // The popups first: the screen refers to them. Drawing is by canvas order, not creation order.
    MainItemInfoPanel& mainInfo = buildMainInfo(canvas);
    ResItemInfoPanel& resInfo = buildStackInfo<ResItemInfoPanel>(canvas, "ResItemInfoPop");
    ScrollItemInfoPanel& scrollInfo = buildScrollInfo(canvas);
    AttrItemInfoPanel& attrInfo = buildStackInfo<AttrItemInfoPanel>(canvas, "AttrItemInfoPop");
    SellPop& sellPop = buildSellPop(canvas);
    // Declared out here because ExtendPopup also needs the screen, which is created further down.
    // Until extendPop.wire runs there, the popup has its widgets but does not know them.
    ExtendPopup::Parts extendParts;
    ExtendPopup& extendPop = buildExtendPop(canvas, extendParts);
    // The returned reference is not needed here: the popup hangs under the canvas, and none of the
    // parts below refer to it.
    buildOutOfSlot(canvas);
    // Built before the two Craft buttons, whose listeners hold a reference to it.
    CraftItem& craftScreen = buildCraftScreen(canvas);
    // The scroll's panel leads to the crafting screen with that scroll picked.
    if (Transform* scrollPanel = scrollInfo.gameObject().transform().find("Panel")) {
        // Goes into the free slot to the left of Sell, in the place Equip has on the equipment
        // panel.
        Button& craftBtn = UIBuilder::button(scrollPanel->gameObject(), "Craft", box(440, 450, 170, 56),
                                             "ui/button-green", "Craft", 26);
        craftBtn.onClick.addListener([&scrollInfo, &craftScreen] {
            // Copied before the panel closes, so the choice does not depend on what the panel
            // keeps afterwards. open gets a pointer to this local copy, which is valid only during
            // the call and must not be stored.
            const ScrollItemInven scroll = scrollInfo.item();
            scrollInfo.close();
            craftScreen.open(&scroll);
        });
    }

    // The manager has an object of its own under the canvas, so switching the screen or a popup
    // off does not switch it off too.
    InventoryManager& manager =
        SceneManager::createObject("InventoryManager", &canvas).addComponent<InventoryManager>();
    manager.wire({.mainItemInfoPop = &mainInfo,
                  .resItemInfoPop = &resInfo,
                  .scrollItemInfoPop = &scrollInfo,
                  .attrItemInfoPop = &attrInfo,
                  .sellPop = &sellPop});

    // The screen: a full-canvas window of its own.
    const WalletWindow window = WalletWindow::build(canvas, "Accessories", "Inventory", screenOrder);
    Canvas& rootCanvas = *window.canvas;
    GameObject& root = *window.root;
    Text& gold = *window.gold;
    Text& ruby = *window.ruby;

    // The same two states as in makePopup, since the screen is given its animator, root and sound
    // through wireFrame as the popups are. Change both places together.
    Animator& animator = root.addComponent<Animator>(
        std::vector<Animator::State>{{"popupOpen", 0.3f, false}, {"popupClose", 0.3f, false}});
    AudioSource& audio = root.addComponent<AudioSource>();
    audio.setClip(AudioClips::get("ui/click"));
    AccessoriesManager& screen = root.addComponent<AccessoriesManager>();
    screen.wireFrame({&animator, &root, &audio});
    AccessoriesManager::Parts parts;
    parts.goldTxt = &gold;
    parts.rubyTxt = &ruby;
    parts.extendPop = &extendPop;
    // The screen now exists, which completes the popup's parts. After the move extendParts must
    // not be used again. From here the popup points to the screen and the screen's parts point to
    // the popup.
    extendParts.am = &screen;
    extendPop.wire(std::move(extendParts));

    buildHero(parts, root);
    // The only one of the three tabs to start with the "on" picture, which matches the main grid
    // being the one left active below.
    parts.mainTabBtn =
        &UIBuilder::button(rootCanvas, "MainTab", box(580, 110, 190, 56), "ui/tab-on", "Equipment", 24);
    parts.matTabBtn =
        &UIBuilder::button(rootCanvas, "MatTab", box(780, 110, 190, 56), "ui/tab-off", "Materials", 24);
    parts.attrTabBtn =
        &UIBuilder::button(rootCanvas, "AttrTab", box(980, 110, 190, 56), "ui/tab-off", "Consumables", 24);
    Button& craftTab =
        UIBuilder::button(rootCanvas, "CraftTab", box(1170, 110, 170, 56), "ui/button-green", "Craft", 24);
    // Opens crafting with no scroll picked, unlike the Craft button on the scroll panel.
    craftTab.onClick.addListener([&craftScreen] { craftScreen.open(); });
    parts.mainGrid = &buildGrid(root, "MainGrid", TypeExtend::MAIN, extendPop);
    parts.matGrid = &buildGrid(root, "MatGrid", TypeExtend::MATERIAL, extendPop);
    parts.attrGrid = &buildGrid(root, "AttrGrid", TypeExtend::ATTRITION, extendPop);
    // The three grids overlap, so these two are switched off and the screen starts on equipment.
    // They still get wired, and as their cells are made on first showing, they cost little until
    // then.
    parts.matGrid->gameObject().setActive(false);
    parts.attrGrid->gameObject().setActive(false);
    parts.closeBtn =
        &UIBuilder::button(rootCanvas, "Close", box(1230, 40, 56, 56), "ui/button-close", "X", 28);
    EscapeCloser::mark(*parts.closeBtn);
    // Everything in parts must be filled in by now: the hero's slots and stats, the tabs, the
    // grids and the close button. It is not moved, because the listeners below are still added
    // through its buttons.
    screen.wire(parts);
    parts.mainTabBtn->onClick.addListener([&screen] { screen.openMainTab(); });
    parts.matTabBtn->onClick.addListener([&screen] { screen.openMatTab(); });
    parts.attrTabBtn->onClick.addListener([&screen] { screen.openAttrTab(); });
    parts.closeBtn->onClick.addListener([&screen] { screen.close(); });
    // The root of the window and not the canvas, so the caller can show or hide the screen without
    // touching the popups, which hang under the canvas beside it.
    return root;
}
