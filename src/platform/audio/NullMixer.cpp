/*
 * Records sounding voices by id and started clip names in a bounded history, which stopping a
 * voice leaves untouched.
 */
#include "platform/audio/NullMixer.h"

void NullMixer::start(const Voice& voice) {
    voices_[voice.id] = voice;
    if (history_.size() >= historyLimit) history_.erase(history_.begin());
    history_.push_back(voice.clip);
}

void NullMixer::stop(uint64_t voiceId) {
    voices_.erase(voiceId);
}

void NullMixer::setVolume(uint64_t voiceId, float volume) {
    if (auto it = voices_.find(voiceId); it != voices_.end()) it->second.volume = volume;
}
