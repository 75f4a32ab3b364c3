#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/data/CounterFather.h"
#include "platform/core/Behaviour.h"

class Image;
class Text;

// A text or bar showing one of the player's values, chosen by its object's name ("Gold", "Ruby", "Skip",
// "Energy", "hp", "atk", "def", "ExpSlider", "Exp", "nameinbg"); any other name shows nothing. It redraws
// on the hub's notifications while enabled.
class Counter : public Behaviour {
  public:
    // Gold, ruby, skip and energy by the object's name (after a currency changed behind the hub's back).
    void UpdateData();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    // Found on its own object when it wakes.
    Text* text_ = nullptr;
    Image* slider_ = nullptr;
    void onChangeGold();
    void onChangeRuby();
    void onChangeEnergy();
    void onChangeSkip();
    void onChangePlayerStat();
    void onChangePlayerName();
    void fillName();
    void show(const std::string& value);

    std::array<CounterFather::ListenerId, 6> listeners_{};
};
