#include "ui/menu/Setting.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "ui/menu/SoundManager.h"

Signal<> Setting::onChangeVolume;

void Setting::setUI() {
    if (musicSlider != nullptr)
        musicSlider->setValueWithoutNotify(PlayerPrefs::getFloat(SoundManager::musicVolumeKey));
    if (soundSlider != nullptr)
        soundSlider->setValueWithoutNotify(PlayerPrefs::getFloat(SoundManager::soundVolumeKey));
}

void Setting::save() {
    if (musicSlider != nullptr) PlayerPrefs::setFloat(SoundManager::musicVolumeKey, musicSlider->value());
    if (soundSlider != nullptr) PlayerPrefs::setFloat(SoundManager::soundVolumeKey, soundSlider->value());
    onChangeVolume.emit();
}
