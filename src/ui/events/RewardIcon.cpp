/*
 * Maps a gift's type to a sprite path, falling back to the item code for types without an icon of
 * their own.
 */
#include "ui/events/RewardIcon.h"

std::string RewardIcon::of(const Common::Item& gift) {
    using Common::ItemTypeUI;
    switch (gift.type) {
    case ItemTypeUI::GOLD:
        return "icon/gold";
    case ItemTypeUI::RUBY:
        return "icon/ruby";
    case ItemTypeUI::SKIP:
        return "icon/skip";
    case ItemTypeUI::ENERGY:
        return "icon/energy";
    default:
        return "item/" + gift.code;
    }
}
