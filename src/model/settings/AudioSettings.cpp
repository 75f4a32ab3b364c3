#include "model/settings/AudioSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/store/PlayerPrefs.h"

namespace {
constexpr const char* soundKey = "SOUND_VOLUME";
constexpr const char* musicKey = "MUSIC_VOLUME";

// A volume from outside 0..1 (a hand-edited store, a stray slider) is pulled to the nearest end; NaN means
// none.
float clamped(float volume) {
    return std::isnan(volume) ? AudioSettings::defaultVolume : std::clamp(volume, 0.0f, 1.0f);
}

// Sounds ask for their volume as they play, many times a frame: the value is kept and read from the
// store again only once the store changed in any way (a set, a rollback, a restored backup).
struct Kept {
    uint64_t revision = 0;
    bool valid = false;
    float value = AudioSettings::defaultVolume;
};

float read(const char* key, Kept& kept) {
    const uint64_t now = PlayerPrefs::revision();
    if (!kept.valid || kept.revision != now) {
        kept.value = clamped(PlayerPrefs::getFloat(key, AudioSettings::defaultVolume));
        kept.revision = now;
        kept.valid = true;
    }
    return kept.value;
}

Kept& keptSound() {
    static Kept kept;
    return kept;
}

Kept& keptMusic() {
    static Kept kept;
    return kept;
}

void write(const char* key, float volume) {
    PlayerPrefs::setFloat(key, clamped(volume));
    AudioSettings::changed().emit();
}
} // namespace

float AudioSettings::sound() {
    return read(soundKey, keptSound());
}

float AudioSettings::music() {
    return read(musicKey, keptMusic());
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
