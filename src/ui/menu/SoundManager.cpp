/*
 * Plays the menu's named effects and keeps its volumes in step with AudioSettings. awake() makes
 * this the current manager, onEnable() subscribes to volume changes, and start() loads the first
 * values. The music level is set on its source, while the effect level is kept in volume_ and
 * applied at each play.
 */
#include "ui/menu/SoundManager.h"

#include "ui/menu/MenuListeners.h"

#include <algorithm>

#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioSource.h"

Current<SoundManager> SoundManager::current_;

void SoundManager::awake() {
    MenuListeners::connectOnce();
    current_.set(this);
}

void SoundManager::onDestroy() {
    current_.clear(this);
}

void SoundManager::start() {
    // Defaults are stored first so that loadVolumes() has values to read.
    AudioSettings::storeMissingDefaults();
    loadVolumes();
}

void SoundManager::onEnable() {
    volumeListener_ = AudioSettings::changed().connect([this] { loadVolumes(); });
}

void SoundManager::onDisable() {
    // The listener captures this, so the connection is dropped before the manager can go away.
    volumeListener_.reset();
}

void SoundManager::loadVolumes() {
    volume_ = AudioSettings::sound();
    if (parts_.bgAudioSource != nullptr) parts_.bgAudioSource->setVolume(AudioSettings::music());
}

void SoundManager::playAudio(const std::string& name) {
    struct Entry {
        const char* name;
        std::shared_ptr<const AudioClip> SoundManager::Parts::*clip;
        float factor;
    };
    // Clips are named by pointer to member, so one static table serves any instance and reads its
    // clips as wired.
    static const Entry table[] = {
        {"ButtonClick", &SoundManager::Parts::buttonClick, 0.8f},
        {"PayGold", &SoundManager::Parts::payGold, 1.0f},
        {"PayRuby", &SoundManager::Parts::payRuby, 1.0f},
        {"PayPurchaser", &SoundManager::Parts::payPurchaser, 1.0f},
        {"PopUpOpen", &SoundManager::Parts::popUpOpen, 1.3f},
        {"Unlock", &SoundManager::Parts::unlock, 2.0f},
        {"Back", &SoundManager::Parts::back, 1.0f},
    };
    if (parts_.audioSource == nullptr) return;
    for (const Entry& e : table) {
        if (name != e.name) continue;
        // The source stays at full volume; each effect carries its own scale (a voice tops out at 1).
        parts_.audioSource->setVolume(1.0f);
        // At volume_ 0.8 PopUpOpen gives 1.04 and is cut to 1, while ButtonClick gives 0.64.
        parts_.audioSource->playOneShot(parts_.*e.clip, std::clamp(volume_ * e.factor, 0.0f, 1.0f));
        return;
    }
}

void SoundManager::playAudioWithRefresh(const std::string& name) {
    // Only the effect volume is reread; the music source keeps its level.
    volume_ = AudioSettings::sound();
    playAudio(name);
}
