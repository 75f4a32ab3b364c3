#pragma once
#include "platform/core/Behaviour.h"

class VolumeSliders;

// The settings screen: music and effect volumes, stored when the player saves them.
class Setting : public Behaviour {
  public:
    struct Parts {
        VolumeSliders* volumes = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Sliders from the stored volumes.
    void setUI();
    // Stores both sliders; the volumes announce the change.
    void save();

    // Each opening shows what is stored, so moves left unsaved last time are not shown as saved.
    void onEnable() override { setUI(); }

  private:
    Parts parts_;
};
