#pragma once
#include <optional>

#include "model/items/OutOfSlotItem.h"

// How a press on a gift's collect button ended.
enum class GiftOutcome {
    Paid,
    NotCollectable, // locked, already collected, or a second arrival of the same reward
    NoMaterialRoom, // the gift needs a free material cell; it stays collectable
    NoItemRoom,     // the gift needs a free equipment cell; it stays collectable
};

// The full-inventory notice to show for an outcome, none when there is nothing to say.
inline std::optional<OutOfSlotItem::TypeOut> noticeFor(GiftOutcome outcome) {
    switch (outcome) {
    case GiftOutcome::NoMaterialRoom:
        return OutOfSlotItem::TypeOut::DAILY_RES;
    case GiftOutcome::NoItemRoom:
        return OutOfSlotItem::TypeOut::DAILY_MAIN;
    default:
        return std::nullopt;
    }
}
