/*
 * Fills one reward cell from a chest reward. The item's code is looked up in the catalogue, as a
 * material or as a scroll, and the entry found gives the rarity, icon and name, while the count
 * comes from the reward's item itself.
 */
#include "ui/treasure/ChestRewardCell.h"

#include "model/chests/ChestReward.h"
#include "model/items/ItemCatalogue.h"
#include "model/items/MainItemsDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// show() indexes this with the numeric value of the colour, so the order must stay that of
// ItemColor.
const std::array<std::string, itemColorCount>& ChestRewardCell::bgItemSprites() {
    static const std::array<std::string, itemColorCount> sprites{"ui/reward-bg-WHITE",  "ui/reward-bg-GREEN",
                                                                 "ui/reward-bg-BLUE",   "ui/reward-bg-PINK",
                                                                 "ui/reward-bg-YELLOW", "ui/reward-bg-RED"};
    return sprites;
}

Color ChestRewardCell::bgColor(ItemColor color) {
    switch (color) {
    case ItemColor::WHITE:
        return {0.45f, 0.45f, 0.5f, 1};
    case ItemColor::GREEN:
        return {0.2f, 0.5f, 0.25f, 1};
    case ItemColor::BLUE:
        return {0.18f, 0.32f, 0.62f, 1};
    case ItemColor::PINK:
        return {0.55f, 0.22f, 0.55f, 1};
    case ItemColor::YELLOW:
        return {0.65f, 0.5f, 0.1f, 1};
    case ItemColor::RED:
        return {0.62f, 0.16f, 0.14f, 1};
    }
    return {0.45f, 0.45f, 0.5f, 1};
}

void ChestRewardCell::show(const ChestReward& reward) {
    const MainItemsDefine* define = ItemCatalogue::current();
    const std::string& code = reward.item().code;
    // Stays null without a catalogue or for a code it lacks; the cell then falls back to the white
    // background, an empty icon and the raw code as its name.
    const NItem* d = nullptr;
    std::string product;
    if (define && reward.isMaterial()) {
        d = define->getResByCode(code);
    } else if (define) {
        const ScrollItem* scroll = define->getScrollByCode(code);
        if (scroll) product = scroll->productIcon;
        d = scroll;
    }
    const ItemColor color = d ? d->color : ItemColor::WHITE;
    if (parts_.bg) {
        parts_.bg->setSprite(bgItemSprites()[static_cast<size_t>(color)]);
        parts_.bg->setColor(bgColor(color));
    }
    if (parts_.icon) parts_.icon->setSprite(d ? d->icon : "");
    if (parts_.name) parts_.name->setText(d ? d->name : code);
    if (parts_.number) {
        // The cast gives null for an item that is not a stack, and the count is then emptied and
        // hidden.
        const auto* stack = dynamic_cast<const ResourceItemInven*>(&reward.item());
        parts_.number->setText(stack ? "x" + std::to_string(stack->number) : "");
        parts_.number->gameObject().setActive(stack != nullptr);
    }
    if (parts_.productIcon) {
        // Empty for a material, so a cell that showed a scroll before loses its product icon here.
        parts_.productIcon->setSprite(product);
        parts_.productIcon->gameObject().setActive(!product.empty());
    }
}
