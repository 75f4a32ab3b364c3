/*
 * Tracks sounds by comparing unscaled time with each clip's length, without asking the mixer.
 * begin() gives the mixer a new voice and returns its record, kept in main_ or, for overlapping
 * sounds, in oneShots_. update() and stop() release voices by those records.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"
#include "platform/core/Time.h"

uint64_t AudioSource::nextVoice_ = 1;

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (main_) Mixer::current().setVolume(main_->voice, volume_);
    // Each one-shot keeps its own scale: volume 0.5 and scale 0.4 give 0.2.
    for (const Sound& s : oneShots_)
        Mixer::current().setVolume(s.voice, volume_ * s.volumeScale);
}

AudioSource::Sound AudioSource::begin(const AudioClip& c, float volumeScale, bool loops) {
    Sound s;
    s.voice = nextVoice_++;
    s.startedAt = Time::unscaledTimeAsDouble();
    // Copied, so a later setClip() does not change when this sound ends.
    s.length = c.length();
    s.volumeScale = volumeScale;
    Mixer::current().start(Mixer::Voice{s.voice, c.name(), volume_ * volumeScale, loops});
    return s;
}

bool AudioSource::sounding(const Sound& s, bool loops) const {
    // Strictly less, so a clip of length 0 sounds only when looping.
    return loops || Time::unscaledTimeAsDouble() - s.startedAt < s.length;
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // Stopped before main_ is overwritten, as the old voice's id would be lost with it.
    if (main_) Mixer::current().stop(main_->voice);
    main_ = begin(*clip_, 1.0f, loop_);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    oneShots_.push_back(begin(*oneShot, std::clamp(volumeScale, 0.0f, 1.0f), false));
}

void AudioSource::stop() {
    if (main_) Mixer::current().stop(main_->voice);
    main_.reset();
    for (const Sound& s : oneShots_)
        Mixer::current().stop(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (main_ && sounding(*main_, loop_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const Sound& s) { return sounding(s, false); });
}

float AudioSource::time() const {
    if (!main_ || !sounding(*main_, loop_)) return 0.0f;
    const double elapsed = Time::unscaledTimeAsDouble() - main_->startedAt;
    // A looping clip of length 0 gets this far, and fmod by 0 would give NaN.
    if (!(main_->length > 0.0f)) return 0.0f;
    // Wraps for loops: 5 seconds into a 2-second clip gives 1.
    return static_cast<float>(std::fmod(elapsed, static_cast<double>(main_->length)));
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::update() {
    // Lets the mixer go of what has ended by time.
    if (main_ && !sounding(*main_, loop_)) {
        Mixer::current().stop(main_->voice);
        main_.reset();
    }
    std::erase_if(oneShots_, [this](const Sound& s) {
        if (sounding(s, false)) return false;
        Mixer::current().stop(s.voice);
        return true;
    });
}

void AudioSource::onDisable() {
    stop();
}
