#include "model/settings/AudioSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/store/PlayerPrefs.h"

namespace {
constexpr const char* soundKey = "SOUND_VOLUME";
constexpr const char* musicKey = "MUSIC_VOLUME";

// A volume from outside 0..1 (a hand-edited store, a stray slider) is pulled to the nearest end; NaN means
// none.
float clamped(float volume) {
    return std::isnan(volume) ? AudioSettings::defaultVolume : std::clamp(volume, 0.0f, 1.0f);
}

float read(const char* key) {
    return clamped(PlayerPrefs::getFloat(key, AudioSettings::defaultVolume));
}

void write(const char* key, float volume) {
    PlayerPrefs::setFloat(key, clamped(volume));
    AudioSettings::changed().emit();
}
} // namespace

float AudioSettings::sound() {
    return read(soundKey);
}

float AudioSettings::music() {
    return read(musicKey);
}

void AudioSettings::setSound(float volume) {
    write(soundKey, volume);
}

void AudioSettings::setMusic(float volume) {
    write(musicKey, volume);
}

void AudioSettings::storeMissingDefaults() {
    for (const char* key : {musicKey, soundKey})
        if (!PlayerPrefs::hasKey(key)) PlayerPrefs::setFloat(key, defaultVolume);
}

Signal<>& AudioSettings::changed() {
    static Signal<> signal;
    return signal;
}
