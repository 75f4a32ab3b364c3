/*
 * Holds the listener lists shared by the whole program and the pointer to the current hub. Adding
 * a listener returns an id, which removes it again from the list of the same kind. Creating or
 * destroying a hub changes only current_, so listeners stay registered until they are removed or
 * resetStatics() clears them.
 */
#include "model/level/CounterFather.h"

#include <algorithm>

CounterFather::Notification CounterFather::onChangeGold;
CounterFather::Notification CounterFather::onChangeRuby;
CounterFather::Notification CounterFather::onChangeEnergy;
CounterFather::Notification CounterFather::onChangeSkip;
CounterFather::Notification CounterFather::onChangePlayerStat;
CounterFather::Notification CounterFather::onChangePlayerName;
CounterFather* CounterFather::current_ = nullptr;
CounterFather::ListenerId CounterFather::nextId_ = 1;

CounterFather::ListenerId CounterFather::Notification::add(Listener listener) {
    // The counter is shared by all the lists, so an id is unique across kinds; it starts at 1.
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void CounterFather::Notification::remove(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void CounterFather::Notification::invoke() const {
    // A handler may add or remove listeners (a counter hidden by another's refresh): call only those that
    // were there when the call started and are still there.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_)
        ids.push_back(entry.first);
    for (ListenerId id : ids) {
        // Looked up again by id on each turn, because the previous handler may have removed
        // entries or made the vector reallocate.
        auto it =
            std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& e) { return e.first == id; });
        // An empty std::function would throw when called, so it is skipped like a removed
        // listener.
        if (it == listeners_.end() || !it->second) continue;
        Listener call = it->second; // the handler may remove itself while it runs
        call();
    }
}

CounterFather::Notification& CounterFather::notification(Kind kind) {
    switch (kind) {
    case Kind::Gold:
        return onChangeGold;
    case Kind::Ruby:
        return onChangeRuby;
    case Kind::Energy:
        return onChangeEnergy;
    case Kind::Skip:
        return onChangeSkip;
    case Kind::PlayerStat:
        return onChangePlayerStat;
    case Kind::PlayerName:
        // Leaves the switch for the return below, which also serves values outside the enum.
        break;
    }
    return onChangePlayerName;
}

CounterFather::CounterFather() {
    current_ = this;
}

CounterFather::~CounterFather() {
    // A newer hub may have taken over before this one is destroyed; its pointer must survive.
    if (current_ == this) current_ = nullptr;
}

void CounterFather::resetStatics() {
    // nextId_ is not reset, so an id kept from before cannot remove a listener added later.
    for (Notification* n : {&onChangeGold, &onChangeRuby, &onChangeEnergy, &onChangeSkip, &onChangePlayerStat,
                            &onChangePlayerName})
        n->clear();
    current_ = nullptr;
}
