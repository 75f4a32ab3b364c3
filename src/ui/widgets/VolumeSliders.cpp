#include "ui/widgets/VolumeSliders.h"

#include "model/settings/AudioSettings.h"
#include "platform/ui/Slider.h"

void VolumeSliders::wire(const Parts& parts, Storing storing) {
    parts_ = parts;
    showStored();
    if (storing != Storing::EachMove) return;
    if (parts_.sound != nullptr)
        parts_.sound->onValueChanged.addListener([](float v) { AudioSettings::setSound(v); });
    if (parts_.music != nullptr)
        parts_.music->onValueChanged.addListener([](float v) { AudioSettings::setMusic(v); });
}

void VolumeSliders::showStored() {
    if (parts_.sound != nullptr) parts_.sound->setValueWithoutNotify(AudioSettings::sound());
    if (parts_.music != nullptr) parts_.music->setValueWithoutNotify(AudioSettings::music());
}

void VolumeSliders::store() {
    if (parts_.music != nullptr) AudioSettings::setMusic(parts_.music->value());
    if (parts_.sound != nullptr) AudioSettings::setSound(parts_.sound->value());
}
