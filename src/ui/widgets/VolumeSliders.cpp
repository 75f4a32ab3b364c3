/*
 * Moves the two volumes between the stored audio settings and a pair of sliders, with an optional
 * percentage text beside each. Wiring keeps the parts, attaches the text refresh, loads the stored
 * volumes and attaches the storing listeners last, if asked for. Sliders or texts left null are
 * skipped.
 */
#include "ui/widgets/VolumeSliders.h"

#include "model/settings/AudioSettings.h"
#include <cmath>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void VolumeSliders::wire(const Parts& parts, Storing storing) {
    parts_ = parts;
    for (Slider* slider : {parts_.sound, parts_.music})
        if (slider != nullptr) slider->onValueChanged.addListener([this](float) { showValues(); });
    showStored();
    if (storing != Storing::EachMove) return;
    if (parts_.sound != nullptr)
        parts_.sound->onValueChanged.addListener([](float v) { AudioSettings::setSound(v); });
    if (parts_.music != nullptr)
        parts_.music->onValueChanged.addListener([](float v) { AudioSettings::setMusic(v); });
}

void VolumeSliders::showStored() {
    // Setting without notifying keeps the load from writing the volumes back through the storing
    // listeners, so the texts are refreshed explicitly afterwards.
    if (parts_.sound != nullptr) parts_.sound->setValueWithoutNotify(AudioSettings::sound());
    if (parts_.music != nullptr) parts_.music->setValueWithoutNotify(AudioSettings::music());
    showValues();
}

void VolumeSliders::showValues() {
    if (parts_.sound != nullptr && parts_.soundValue != nullptr)
        parts_.soundValue->setText(percentText(parts_.sound->value()));
    if (parts_.music != nullptr && parts_.musicValue != nullptr)
        parts_.musicValue->setText(percentText(parts_.music->value()));
}

std::string VolumeSliders::percentText(float value) {
    // lround has no defined result for NaN, so it shows as 0 %.
    if (std::isnan(value)) value = 0.0f;
    return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + " %";
}

void VolumeSliders::store() {
    if (parts_.music != nullptr) AudioSettings::setMusic(parts_.music->value());
    if (parts_.sound != nullptr) AudioSettings::setSound(parts_.sound->value());
}
