#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Slider;

// The settings screen: music and effect volumes, stored when the player saves them.
class Setting : public Behaviour {
  public:
    // Raised after new volumes are stored.
    static Signal<> onChangeVolume;

    Slider* musicSlider = nullptr;
    Slider* soundSlider = nullptr;

    // Sliders from the stored volumes.
    void setUI();
    // Stores both sliders, then tells the listeners.
    void save();

    // Each opening shows what is stored, so moves left unsaved last time are not shown as saved.
    void onEnable() override { setUI(); }
};
