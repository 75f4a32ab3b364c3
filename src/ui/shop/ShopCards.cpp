/*
 * Builds the shop's cards from panels, images, texts and buttons, then adds the slot behaviour to
 * the card and wires it to the pieces it must fill. The texts that depend on an offer are left for
 * the slot to write. Positions inside a card are fixed numbers, so the box a caller passes has to
 * match the size they were laid out for. The slots keep plain pointers to the card's children.
 */
#include "ui/shop/ShopCards.h"

#include "platform/core/GameObject.h"
#include "ui/shop/PackageSlot.h"
#include "ui/shop/RubySlot.h"
#include "ui/shop/RubyTabSlot.h"
#include "ui/shop/SlotItemInShop.h"

namespace {

using TD = RectTransformData;
const Color cardTone{0.17f, 0.19f, 0.28f, 0.98f};
const Color ribbonGreen{0.12f, 0.45f, 0.2f, 1};
const Color dimText{0.7f, 0.72f, 0.78f, 1};

// The title colour of each package kind, by name.
Color kindTone(const std::string& name) {
    // The names compared here are the data's keys, "plantium" included; the same spellings are
    // used by packageTitle() and PackageSlot::titleSpriteId(), so a new kind has to be added in
    // all three.
    if (name == "starter") return {0.2f, 0.5f, 0.75f, 1};
    if (name == "material") return {0.3f, 0.55f, 0.3f, 1};
    if (name == "diamond") return {0.55f, 0.2f, 0.45f, 1};
    if (name == "plantium") return {0.45f, 0.5f, 0.6f, 1};
    if (name == "super") return {0.65f, 0.35f, 0.15f, 1};
    if (name == "rich") return {0.7f, 0.55f, 0.12f, 1};
    // A neutral grey-blue for a name of no kind.
    return {0.3f, 0.3f, 0.4f, 1};
}

} // namespace

std::string ShopCards::packageTitle(const std::string& name) {
    if (name == "starter") return "Starter Pack";
    if (name == "material") return "Material Pack";
    if (name == "diamond") return "Diamond Pack";
    // Only the shown title differs in spelling from the key.
    if (name == "plantium") return "Platinum Pack";
    if (name == "super") return "Super Pack";
    if (name == "rich") return "Rich Pack";
    // An unknown package is titled with its own name.
    return name;
}

// Laid out for a box of packageWidth by packageHeight: the lowest piece, the buy button, ends at
// 414 + 56 = 470 of 480.
PackageSlot& ShopCards::package(UIBuilder::Parent parent, const std::string& name, const TD& box) {
    RectTransform& card = UIBuilder::panel(parent, "Package-" + name, box);
    UIBuilder::image(card, "Back", TD::stretch(), "ui/package-card", cardTone);
    UIBuilder::image(card, "TitleBack", TD::at(0, 0, packageWidth, 70), "ui/package-title", kindTone(name));
    // This sprite stays only if the slot finds no title sprite for the name.
    Image& icon = UIBuilder::image(card, "TitleIcon", TD::at(16, 9, 52, 52), "icon/trophy");
    UIBuilder::text(card, "Title", TD::at(80, 10, 250, 50), packageTitle(name), 30, Color::white(),
                    Text::Alignment::MiddleLeft);
    RectTransform& badge = UIBuilder::panel(card, "SaleOff", TD::at(334, 6, 90, 58));
    UIBuilder::image(badge, "Back", TD::stretch(), "ui/sale-badge", Color{0.85f, 0.2f, 0.2f, 1});
    Text& sale = UIBuilder::text(badge, "Value", TD::stretch(), "", 18);
    // The height holds two rows of PackageSlot's tiles: the second starts at 150 and is 140 high,
    // which ends at 290. A package of more than six items would run over the price below.
    RectTransform& tiles = UIBuilder::panel(card, "Items", TD::at(0, 86, packageWidth, 290));
    Text& old = UIBuilder::text(card, "Price", TD::at(0, 382, packageWidth, 28), "", 22, dimText);
    // Struck through: the price it used to be.
    UIBuilder::image(card, "PriceStrike", TD::at(175, 395, 80, 2), "", dimText);
    Button& buy = UIBuilder::button(card, "Buy", TD::at(115, 414, 200, 56), "ui/button-green", "", 28);
    Text& real = UIBuilder::text(buy, "RealPrice", TD::stretch(), "", 28);
    PackageSlot& slot = card.gameObject().addComponent<PackageSlot>();
    // titleSprites must follow the order of kinds in PackageSlot::titleSpriteId(): starter takes
    // the first, rich the last.
    slot.wire(
        {.name = name,
         .priceTxt = &old,
         .realPriceTxt = &real,
         .saleOffValue = &sale,
         .titleIcon = &icon,
         .titleSprites = {"icon/trophy", "item/VAI-THO", "icon/ruby", "icon/exp", "icon/atk", "icon/gold"},
         .holder = &tiles,
         .btnBuy = &buy});
    return slot;
}

// Laid out for a card 360 wide, the size rubyPacks() gives. The id is the zero-based index into
// the shop's rubys, while the panel's name counts from 1: id 0 is "RubyPack1".
RubyTabSlot& ShopCards::rubyPack(UIBuilder::Parent parent, int id, const TD& box) {
    RectTransform& card = UIBuilder::panel(parent, "RubyPack" + std::to_string(id + 1), box);
    UIBuilder::image(card, "Back", TD::stretch(), "ui/ruby-card", cardTone);
    Text& title = UIBuilder::text(card, "Title", TD::at(10, 8, 340, 36), "", 26);
    Image& icon = UIBuilder::image(card, "Icon", TD::at(40, 58, 80, 80), "icon/ruby");
    Text& number = UIBuilder::text(card, "Number", TD::at(130, 66, 220, 60), "", 32, Color::white(),
                                   Text::Alignment::MiddleLeft);
    // The ribbon and its text sit in one panel, so the slot hides both by switching off a single
    // object.
    RectTransform& banner = UIBuilder::panel(card, "FirstTimeBanner", TD::at(200, 136, 150, 52));
    UIBuilder::image(banner, "Back", TD::stretch(), "ui/first-time-ribbon", ribbonGreen);
    Text& des = UIBuilder::text(banner, "Text", TD::stretch(), "", 18);
    Button& buy = UIBuilder::button(card, "Buy", TD::at(40, 150, 150, 52), "ui/button-green", "", 26);
    Text& price = UIBuilder::text(buy, "Price", TD::stretch(), "", 26);
    RubyTabSlot& slot = card.gameObject().addComponent<RubyTabSlot>();
    slot.wire({.id = id,
               .titleTxt = &title,
               .firstTimeBanner = &banner.gameObject(),
               .desInBanner = &des,
               .item = &icon,
               .numberTxt = &number,
               .price = &price,
               .btnBuy = &buy});
    return slot;
}

void ShopCards::rubyPacks(UIBuilder::Parent parent, float x, float y) {
    // Column is i % 3 and row is i / 3: pack 4 goes to x + 400, y + 240. The last column ends at
    // 800 + 360 = 1160. An id with no offer behind it hides its own card.
    for (int i = 0; i < 6; ++i)
        rubyPack(parent, i,
                 TD::at(x + static_cast<float>(i % 3) * 400, y + static_cast<float>(i / 3) * 240, 360, 210));
}

// The inner positions centre on a card 340 wide: the banner, for one, has 60 on either side of its
// 220. The id is the index into the shop's staminas.
RubySlot& ShopCards::energy(UIBuilder::Parent parent, int id, const TD& box, GameObject* notEnoughtRuby) {
    RectTransform& card = UIBuilder::panel(parent, "Energy" + std::to_string(id + 1), box);
    UIBuilder::image(card, "Back", TD::stretch(), "ui/energy-card", cardTone);
    Text& name = UIBuilder::text(card, "Name", TD::at(10, 10, 320, 40), "", 28);
    UIBuilder::image(card, "Icon", TD::at(120, 64, 100, 100), "icon/energy");
    Text& number = UIBuilder::text(card, "Number", TD::at(10, 174, 320, 48), "", 34);
    // Switched off as a whole by the slot when the offer has no bonus.
    RectTransform& banner = UIBuilder::panel(card, "BonusBanner", TD::at(60, 228, 220, 40));
    UIBuilder::image(banner, "Back", TD::stretch(), "ui/bonus-ribbon", ribbonGreen);
    Text& bonus = UIBuilder::text(banner, "Text", TD::stretch(), "", 22);
    Button& buy = UIBuilder::button(card, "Buy", TD::at(80, 286, 180, 56), "ui/button-ruby", "", 26);
    // Kept out of pointer hits, so a tap on the icon still reaches the button under it.
    UIBuilder::image(buy, "RubyIcon", TD::at(22, 12, 32, 32), "icon/ruby").setRaycastTarget(false);
    Text& price = UIBuilder::text(buy, "Price", TD::at(56, 0, 110, 56), "", 28, Color::white(),
                                  Text::Alignment::MiddleLeft);
    RubySlot& slot = card.gameObject().addComponent<RubySlot>();
    // notEnoughtRuby comes from the caller and is not part of the card. It may be null, and can be
    // set later through setNotEnoughtRuby().
    slot.wire({.id = id,
               .itemToBuy = &name,
               .number = &number,
               .price = &price,
               .bonusBanner = &banner.gameObject(),
               .bonusText = &bonus,
               .notEnoughtRuby = notEnoughtRuby,
               .btnBuy = &buy});
    return slot;
}

// The only card that is not tied to an offer yet: the caller must call init() on the returned
// slot, and until that succeeds its buy button does nothing. Laid out for a width of 340.
SlotItemInShop& ShopCards::offer(UIBuilder::Parent parent, const TD& box) {
    RectTransform& card = UIBuilder::panel(parent, "Offer", box);
    UIBuilder::image(card, "Back", TD::stretch(), "ui/offer-card", cardTone);
    Text& name = UIBuilder::text(card, "Name", TD::at(10, 10, 320, 40), "", 28);
    Image& icon = UIBuilder::image(card, "Icon", TD::at(110, 64, 120, 120), "");
    Text& count = UIBuilder::text(card, "Count", TD::at(10, 194, 320, 44), "", 32);
    Button& buy = UIBuilder::button(card, "Buy", TD::at(80, 270, 180, 56), "ui/button-green", "", 28);
    Text& price = UIBuilder::text(buy, "Price", TD::stretch(), "", 28);
    SlotItemInShop& slot = card.gameObject().addComponent<SlotItemInShop>();
    slot.wire({.item = &icon, .nameTxt = &name, .countTxt = &count, .price = &price, .btnBuy = &buy});
    return slot;
}
