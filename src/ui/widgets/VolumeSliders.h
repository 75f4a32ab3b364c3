#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Slider;
class Text;

// The sound and music sliders of a window that sets the volumes. Live ones store each move at once (the pause
// window, heard while it is open); the others store only when told to (the settings screen's Save).
class VolumeSliders : public Behaviour {
  public:
    struct Parts {
        Slider* sound = nullptr;
        Slider* music = nullptr;
        // Optional: each slider's value as a percentage beside it.
        Text* soundValue = nullptr;
        Text* musicValue = nullptr;
    };
    enum class Storing { EachMove, WhenTold };

    // The sliders start at the stored volumes.
    void wire(const Parts& parts, Storing storing);
    const Parts& parts() const { return parts_; }

    // Puts the sliders back at the stored volumes without storing anything.
    void showStored();
    // Stores both sliders.
    void store();

    // "80 %" for 0.8.
    static std::string percentText(float value);

  private:
    void showValues();

    Parts parts_;
};
