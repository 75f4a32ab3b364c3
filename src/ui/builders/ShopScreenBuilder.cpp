/*
 * Assembles the shop from a frame, four tab buttons, a Restore button and four pages, each page
 * filled by its own function when first shown. build() gives the buttons and pages to ShopScreen
 * through wire() and then selects the packages tab. The not-enough-ruby notice is a sibling of the
 * pages: the energy page finds it by name and gives it to its cards, and the notice's own button
 * leads to the ruby tab.
 */
#include "ui/builders/ShopScreenBuilder.h"

#include <string>
#include <vector>

#include "model/shop/IAPBuy.h"
#include "platform/core/BuildOnShow.h"
#include "platform/core/GameObject.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/menu/MainMenu.h"
#include "ui/shop/ItemInShopSlot.h"
#include "ui/shop/PackagesController.h"
#include "ui/shop/RubySlot.h"
#include "ui/shop/ShopCards.h"
#include "ui/shop/ShopScreen.h"
#include "ui/shop/SlotItemInShop.h"
#include "ui/shop/StoreDialog.h"

namespace {

using TD = RectTransformData;
// The pages sit under the tab row, inside the frame.
constexpr float pageTop = 130;
constexpr float pageHeight = MenuScreenFrame::height - pageTop;

// Used both to create the notice and to look it up in fillEnergy, so the two names cannot differ.
const std::string notEnoughName = "NotEnoughtRuby";

// A page under the tab row, filled when its tab first shows it.
GameObject& page(RectTransform& frame, const std::string& name, void (*fill)(RectTransform&)) {
    RectTransform& p = UIBuilder::panel(frame, name, TD::at(0, pageTop, MenuScreenFrame::width, pageHeight));
    p.gameObject().setActive(false);
    // The fill function is a plain pointer that receives only the page. Anything else it needs
    // must be reached from there, as fillEnergy does through the page's parent.
    BuildOnShow::add(p.gameObject(), [&p, fill] { fill(p); });
    return p.gameObject();
}

void fillPackages(RectTransform& p) {
    // Both the width of the view and the step from card to card, so sliding the content by one
    // spacing puts the next card exactly where the last one was.
    constexpr float spacing = 454;
    // A view one card wide in the middle, so the arrows beside it cover no neighbouring card; it does not
    // scroll by drag: the pager slides its content.
    constexpr float viewLeft = (MenuScreenFrame::width - spacing) / 2;
    ScrollRect& view = UIBuilder::scrollView(
        p, "Pager", TD::at(viewLeft, 10, spacing, ShopCards::packageHeight),
        {spacing * PackagesController::pageCount, ShopCards::packageHeight}, false, false);
    RectTransform& holder = *view.content();
    // One name per page, in pager order. The loop reads pageCount entries, so raising that count
    // needs a name added here.
    const char* names[] = {"starter", "material", "diamond", "plantium", "super", "rich"};
    for (int i = 0; i < PackagesController::pageCount; ++i)
        ShopCards::package(holder, names[i],
                           TD::at((spacing - ShopCards::packageWidth) / 2 + spacing * static_cast<float>(i),
                                  0, ShopCards::packageWidth, ShopCards::packageHeight));
    // Both arrows keep 20 pixels from the view: this one ends at viewLeft - 90 + 70, the other
    // starts 20 past the right edge.
    Button& back = UIBuilder::button(p, "BackBtn", TD::at(viewLeft - 90, 220, 70, 70), "ui/btn-arrow-left");
    UIBuilder::image(back, "Arrow", TD::stretch(14, 14, 14, 14), "ui/arrow-left").setRaycastTarget(false);
    Button& next =
        UIBuilder::button(p, "NextBtn", TD::at(viewLeft + spacing + 20, 220, 70, 70), "ui/btn-arrow-right");
    UIBuilder::image(next, "Arrow", TD::stretch(14, 14, 14, 14), "ui/arrow-right").setRaycastTarget(false);
    p.gameObject().addComponent<PackagesController>().wire(
        {.holder = &holder, .nextBtn = &next, .backBtn = &back});
}

void fillRuby(RectTransform& p) {
    ShopCards::rubyPacks(p, 60, 20);
}

GameObject& buildNotEnoughRuby(RectTransform& frame, ShopScreen& screen) {
    // The negative inset lets the notice reach beyond the frame by MenuScreenFrame::top, so the
    // dimmer covers more than the shop's own area.
    RectTransform& root = UIBuilder::panel(frame, notEnoughName, TD::stretch(0, -MenuScreenFrame::top, 0, 0));
    UIBuilder::image(root, "Dimmer", TD::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(root, "Panel", TD::centered(520, 280));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame", Color{0.15f, 0.15f, 0.2f, 1});
    UIBuilder::image(panel, "RubyIcon", TD::at(230, 24, 60, 60), "icon/ruby");
    UIBuilder::text(panel, "Message", TD::at(20, 96, 480, 60), "Not enough ruby!", 32);
    GameObject* self = &root.gameObject();
    ShopScreen* s = &screen;
    UIBuilder::button(panel, "GetRuby", TD::at(40, 190, 200, 60), "ui/button-ruby", "Get ruby", 26)
        .onClick.addListener([self, s] {
            // The notice has to hide itself first; it lies over the pages and would otherwise
            // still cover the ruby tab.
            self->setActive(false);
            s->showTab(ShopScreen::Tab::Ruby);
        });
    Button& ok = UIBuilder::button(panel, "OK", TD::at(280, 190, 200, 60), "ui/button", "OK", 26);
    ok.onClick.addListener([self] { self->setActive(false); });
    // Escape goes with OK, the button that only hides the notice, and not with the one that
    // changes the tab.
    EscapeCloser::mark(ok);
    root.gameObject().setActive(false);
    return root.gameObject();
}

void fillEnergy(RectTransform& p) {
    // The notice was made with the screen, after the pages so that it is drawn over them.
    Transform* found = p.transform().parent() ? p.transform().parent()->find(notEnoughName) : nullptr;
    // Without a parent or a notice the cards get null here.
    GameObject* notEnough = found ? &found->gameObject() : nullptr;
    // The cards start at 130, 490 and 850; each is 340 wide, which leaves gaps of 20.
    for (int i = 0; i < 3; ++i)
        ShopCards::energy(p, i, TD::at(130 + static_cast<float>(i) * 360, 60, 340, 360), nullptr)
            .setNotEnoughtRuby(notEnough);
}

void fillOffers(RectTransform& p) {
    RectTransform& holder = UIBuilder::panel(p, "Holder", TD::stretch());
    // ItemInShopSlot gets a function that makes a slot for an index. The column is the index
    // modulo 3: index 1 gives x 490, and index 3 gives 130 again.
    holder.gameObject().addComponent<ItemInShopSlot>().wire(
        {.holder = &holder, .slot = [](RectTransform& h, int index) -> SlotItemInShop& {
             return ShopCards::offer(h, TD::at(130 + static_cast<float>(index % 3) * 360, 60, 340, 350));
         }});
}

} // namespace

ShopScreen& ShopScreenBuilder::build(UIBuilder::Parent screens, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(screens, "Shop", "Shop", menu);
    ShopScreen& screen = frame.gameObject().addComponent<ShopScreen>();
    ShopScreen::Parts parts;
    const char* tabs[][2] = {
        {"PackagesTab", "Packages"}, {"RubyTab", "Ruby"}, {"EnergyTab", "Energy"}, {"OffersTab", "Offers"}};
    // The tabs start at 230, 440, 650 and 860, with 10 pixels between them. The loop runs to
    // tabCount, so the table above needs a row for each tab.
    for (int i = 0; i < ShopScreen::tabCount; ++i)
        parts.tabs[i] =
            &UIBuilder::button(frame, tabs[i][0], TD::at(230 + static_cast<float>(i) * 210, 72, 200, 52),
                               "ui/tab-off", tabs[i][1], 24);
    parts.btnRestore =
        &UIBuilder::button(frame, "Restore", TD::at(1060, 10, 200, 56), "ui/button-grey", "Restore", 24);
    // The pages follow the order of the tab buttons: index 2 is the energy page, under the third
    // button.
    parts.pages[0] = &page(frame, "PackagesPage", fillPackages);
    parts.pages[1] = &page(frame, "RubyPage", fillRuby);
    parts.pages[2] = &page(frame, "EnergyPage", fillEnergy);
    parts.pages[3] = &page(frame, "OffersPage", fillOffers);
    // Built last, so that it is drawn over the pages.
    buildNotEnoughRuby(frame, screen);
    // The parts are handed over before showTab, which needs the tabs and pages to switch between.
    screen.wire(parts);
    screen.showTab(ShopScreen::Tab::Packages);
    // The store's answers come through these, on any screen of the menu.
    StoreDialog::build();
    Shop::IAPBuy::current();
    return screen;
}
