/*
 * Keeps the notifications in static storage apart from the hub object, so listeners stay
 * registered when a hub is destroyed and another takes its place.
 */
#include "model/data/CounterFather.h"

CounterFather::Notification CounterFather::notifications_[CounterFather::kindCount];
CounterFather* CounterFather::current_ = nullptr;

CounterFather::Notification& CounterFather::notification(Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // An unknown kind was the name's notification before; keep it so.
    return notifications_[index < kindCount ? index : static_cast<std::size_t>(Kind::PlayerName)];
}

CounterFather::CounterFather() {
    current_ = this;
}

CounterFather::~CounterFather() {
    // A newer hub may already have taken over; destroying the older one must not clear it.
    if (current_ == this) current_ = nullptr;
}

void CounterFather::resetStatics() {
    for (Notification& n : notifications_)
        n.removeAllListeners();
    current_ = nullptr;
}
