/*
 * Shows one player value on the object it is attached to, picked by comparing the object's name
 * with fixed, case-sensitive strings such as "Gold" or "hp". While enabled, a counter listens to
 * all six kinds of change, and a handler whose name does not match does nothing. Values are read
 * afresh from the current PlayerData at each refresh, so renaming an object changes what it
 * displays.
 */
#include "play/counters/Counter.h"

#include <string>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Null when there is no current holder or it has no player data; the handlers then leave the
// display as it was.
const PlayerData* player() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr ? holder->playerData() : nullptr;
}
} // namespace

void Counter::awake() {
    text_ = gameObject().getComponent<Text>();
    slider_ = gameObject().getComponent<Image>();
}

void Counter::onEnable() {
    using Kind = CounterFather::Kind;
    // The callbacks capture this, so they must be removed before the counter goes away; onDisable
    // does that. The order here must match the kinds array there.
    listeners_ = {
        CounterFather::addListener(Kind::Gold, [this] { onChangeGold(); }),
        CounterFather::addListener(Kind::Ruby, [this] { onChangeRuby(); }),
        CounterFather::addListener(Kind::Energy, [this] { onChangeEnergy(); }),
        CounterFather::addListener(Kind::Skip, [this] { onChangeSkip(); }),
        CounterFather::addListener(Kind::PlayerStat, [this] { onChangePlayerStat(); }),
        CounterFather::addListener(Kind::PlayerName, [this] { onChangePlayerName(); }),
    };
}

void Counter::onDisable() {
    using Kind = CounterFather::Kind;
    const Kind kinds[] = {Kind::Gold, Kind::Ruby,       Kind::Energy,
                          Kind::Skip, Kind::PlayerStat, Kind::PlayerName};
    // Ids and kinds are paired by index, so a kind added to one list must be added at the same
    // place in the other.
    for (size_t i = 0; i < listeners_.size(); ++i)
        CounterFather::removeListener(kinds[i], listeners_[i]);
    listeners_ = {};
}

void Counter::start() {
    // Fills the display once without waiting for a change to be announced.
    onChangeGold();
    onChangeRuby();
    onChangeSkip();
    onChangePlayerStat();
    onChangeEnergy();
    fillName();
}

// Leaves out the stats and the name, which are refreshed by their own notifications.
void Counter::UpdateData() {
    onChangeGold();
    onChangeRuby();
    onChangeSkip();
    onChangeEnergy();
}

void Counter::show(const std::string& value) {
    if (text_ != nullptr) text_->setText(value);
}

void Counter::onChangeGold() {
    const PlayerData* p = player();
    if (p != nullptr && gameObject().name() == "Gold") show(p->getGoldString());
}

void Counter::onChangeRuby() {
    const PlayerData* p = player();
    if (p != nullptr && gameObject().name() == "Ruby") show(p->getRubyString());
}

void Counter::onChangeEnergy() {
    const PlayerData* p = player();
    if (p != nullptr && gameObject().name() == "Energy") show(std::to_string(p->energy()));
}

void Counter::onChangeSkip() {
    const PlayerData* p = player();
    if (p != nullptr && gameObject().name() == "Skip") show(std::to_string(p->skip()));
}

// The name label is refreshed here too, because its text includes the level.
void Counter::onChangePlayerStat() {
    const PlayerData* p = player();
    if (p == nullptr) return;
    const std::string& name = gameObject().name();
    if (name == "hp")
        show(std::to_string(p->hp()));
    else if (name == "atk")
        show(std::to_string(p->atk()));
    else if (name == "def")
        show(std::to_string(p->def()));
    else if (name == "Exp")
        show(std::to_string(p->getExpPercent()) + "%");
    else if (name == "ExpSlider") {
        // ExpSlider is drawn as an Image fill, so it takes the float form of the progress, while
        // Exp shows the percentage as text.
        if (slider_ != nullptr) slider_->setFillAmount(p->getExpFloat());
    } else if (name == "nameinbg")
        fillName();
}

void Counter::onChangePlayerName() {
    fillName();
}

void Counter::fillName() {
    const PlayerData* p = player();
    if (p != nullptr && gameObject().name() == "nameinbg")
        show("Lv:" + std::to_string(p->shownLevel()) + " " + p->name());
}
