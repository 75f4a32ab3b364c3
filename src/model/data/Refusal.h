#pragma once
#include <string_view>

#include "platform/core/Result.h"

// Why the rules refused a player's operation. Shown to the player, never an error of the game.
enum class Refusal {
    NotEnoughGold,
    NotEnoughRuby,
    NotEnoughEnergy,
    NotEnoughSkip,
    NoSuchItem,
    NotEnoughRes,
    NoFreeSlot,
};

// The code word of a refusal, as the logs have always spelled it ("NOT_ENOUGHT_GOLD").
constexpr std::string_view refusalCode(Refusal refusal) {
    switch (refusal) {
    case Refusal::NotEnoughGold:
        return "NOT_ENOUGHT_GOLD";
    case Refusal::NotEnoughRuby:
        return "NOT_ENOUGHT_RUBY";
    case Refusal::NotEnoughEnergy:
        return "NOT_ENOUGHT_ENERGY";
    case Refusal::NotEnoughSkip:
        return "NOT_ENOUGHT_SKIP";
    case Refusal::NoSuchItem:
        return "NOT_EXIST";
    case Refusal::NotEnoughRes:
        return "NOT_ENOUGHT_RES";
    case Refusal::NoFreeSlot:
        return "NO_FREE_SLOT";
    }
    return "REFUSED";
}

// What the rules return for an operation the player may be refused.
template <class T = void> using Outcome = Result<T, Refusal>;
