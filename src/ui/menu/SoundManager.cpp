#include "ui/menu/SoundManager.h"

#include "ui/menu/MenuListeners.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/menu/Setting.h"

Current<SoundManager> SoundManager::current_;

void SoundManager::awake() {
    MenuListeners::connectOnce();
    current_.set(this);
}

void SoundManager::onDestroy() {
    current_.clear(this);
}

void SoundManager::start() {
    if (!PlayerPrefs::hasKey(musicVolumeKey)) PlayerPrefs::setFloat(musicVolumeKey, 1.0f);
    if (!PlayerPrefs::hasKey(soundVolumeKey)) PlayerPrefs::setFloat(soundVolumeKey, 1.0f);
    loadVolumes();
}

void SoundManager::onEnable() {
    volumeListener_ = Setting::onChangeVolume.addListener([this] { loadVolumes(); });
}

void SoundManager::onDisable() {
    Setting::onChangeVolume.removeListener(volumeListener_);
    volumeListener_ = 0;
}

void SoundManager::loadVolumes() {
    volume = PlayerPrefs::getFloat(soundVolumeKey);
    if (bgAudioSource != nullptr) bgAudioSource->setVolume(PlayerPrefs::getFloat(musicVolumeKey));
}

void SoundManager::playAudio(const std::string& name) {
    struct Entry {
        const char* name;
        std::shared_ptr<const AudioClip> SoundManager::*clip;
        float factor;
    };
    static const Entry table[] = {
        {"ButtonClick", &SoundManager::buttonClick, 0.8f},
        {"PayGold", &SoundManager::payGold, 1.0f},
        {"PayRuby", &SoundManager::payRuby, 1.0f},
        {"PayPurchaser", &SoundManager::payPurchaser, 1.0f},
        {"PopUpOpen", &SoundManager::popUpOpen, 1.3f},
        {"Unlock", &SoundManager::unlock, 2.0f},
        {"Back", &SoundManager::back, 1.0f},
    };
    if (audioSource == nullptr) return;
    for (const Entry& e : table) {
        if (name != e.name) continue;
        // The source stays at full volume; each effect carries its own scale (a voice tops out at 1).
        audioSource->setVolume(1.0f);
        audioSource->playOneShot(this->*e.clip, std::clamp(volume * e.factor, 0.0f, 1.0f));
        return;
    }
}

void SoundManager::playAudioWithRefresh(const std::string& name) {
    volume = PlayerPrefs::getFloat(soundVolumeKey);
    playAudio(name);
}
