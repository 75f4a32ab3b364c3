#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Signal.h"

class AudioSource;

// The menu's sounds: named effects on one source at the stored effect volume, and the menu music at the
// stored music volume. Both follow the stored volumes while enabled.
class SoundManager : public Behaviour {
  public:
    struct Parts {
        AudioSource* bgAudioSource = nullptr;
        AudioSource* audioSource = nullptr;
        std::shared_ptr<const AudioClip> payGold;
        std::shared_ptr<const AudioClip> payRuby;
        std::shared_ptr<const AudioClip> popUpOpen;
        std::shared_ptr<const AudioClip> payPurchaser;
        std::shared_ptr<const AudioClip> buttonClick;
        std::shared_ptr<const AudioClip> back;
        std::shared_ptr<const AudioClip> unlock;
    };

    static SoundManager* current() { return current_.get(); }

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The effect volume the effects are scaled from.
    float volume() const { return volume_; }

    // "ButtonClick", "PayGold", "PayRuby", "PayPurchaser", "PopUpOpen", "Unlock", "Back"; anything else is
    // silent.
    void playAudio(const std::string& name);
    // Rereads the stored effect volume first.
    void playAudioWithRefresh(const std::string& name);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    // The stored volumes into the effect volume and the music source.
    void loadVolumes();

    static Current<SoundManager> current_;
    Parts parts_;
    float volume_ = 1.0f;
    Connection volumeListener_;
};
