#pragma once
#include <string>

// Rarity of every item definition; orders items in random picks, price rows and chest ranges. Stored as int.
enum class ItemColor { WHITE = 0, GREEN = 1, BLUE = 2, PINK = 3, YELLOW = 4, RED = 5 };

inline constexpr int itemColorCount = 6;

// The rarity word shown to the player ("Common" .. "Legendary"); empty for a value outside the table.
inline std::string itemColorName(ItemColor color) {
    switch (color) {
    case ItemColor::WHITE:
        return "Common";
    case ItemColor::GREEN:
        return "Uncommon";
    case ItemColor::BLUE:
        return "Rare";
    case ItemColor::PINK:
        return "Mythical";
    case ItemColor::YELLOW:
        return "Immortal";
    case ItemColor::RED:
        return "Legendary";
    }
    return "";
}

// The colour word used inside scroll codes ("GREEN" .. "RED"); starter pieces end "-WHITE".
inline std::string itemColorWord(ItemColor color) {
    switch (color) {
    case ItemColor::WHITE:
        return "WHITE";
    case ItemColor::GREEN:
        return "GREEN";
    case ItemColor::BLUE:
        return "BLUE";
    case ItemColor::PINK:
        return "PINK";
    case ItemColor::YELLOW:
        return "YELLOW";
    case ItemColor::RED:
        return "RED";
    }
    return "";
}

// Text colour of an item's name and rarity word, as a rich-text colour name.
inline std::string itemColorTextColor(ItemColor color) {
    switch (color) {
    case ItemColor::WHITE:
        return "white";
    case ItemColor::GREEN:
        return "green";
    case ItemColor::BLUE:
        return "blue";
    case ItemColor::PINK:
        return "magenta";
    case ItemColor::YELLOW:
        return "yellow";
    case ItemColor::RED:
        return "red";
    }
    return "white";
}
