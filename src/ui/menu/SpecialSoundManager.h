#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class AudioSource;

// The shop's simpler player of the menu sounds, always at the stored effect volume.
class SpecialSoundManager : public Behaviour {
  public:
    // Found in the loaded scenes on first use.
    static SpecialSoundManager* current() { return current_.find(); }

    AudioSource* audioSource = nullptr;
    std::shared_ptr<const AudioClip> payGold;
    std::shared_ptr<const AudioClip> payRuby;
    std::shared_ptr<const AudioClip> popUpOpen;
    std::shared_ptr<const AudioClip> buttonClick;
    std::shared_ptr<const AudioClip> payPurchaser;

    // "PayGold", "PayRuby", "PopUpOpen"; "ButtonClick" and "PayPurchaser" both click. Anything else is
    // silent.
    void playAudio(const std::string& name);

  private:
    static Current<SpecialSoundManager> current_;
};
