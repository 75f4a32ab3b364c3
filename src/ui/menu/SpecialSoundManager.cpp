/*
 * Plays a few named effects, reading the stored volume from PlayerPrefs at each play. PayPurchaser
 * shares the button click clip.
 */
#include "ui/menu/SpecialSoundManager.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/menu/SoundManager.h"

Current<SpecialSoundManager> SpecialSoundManager::current_;

void SpecialSoundManager::playAudio(const std::string& name) {
    if (audioSource == nullptr) return;
    std::shared_ptr<const AudioClip> clip;
    if (name == "PayGold")
        clip = payGold;
    else if (name == "PayRuby")
        clip = payRuby;
    else if (name == "PopUpOpen")
        clip = popUpOpen;
    else if (name == "ButtonClick" || name == "PayPurchaser")
        clip = buttonClick;
    // Both an unknown name and a clip that was never set end here in silence.
    if (!clip) return;
    audioSource->setVolume(1.0f);
    // No factor per effect, unlike SoundManager: a stored 0.5 plays each clip at 0.5.
    audioSource->playOneShot(clip,
                             std::clamp(PlayerPrefs::getFloat(SoundManager::soundVolumeKey), 0.0f, 1.0f));
}
