/*
 * Turns voices into SDL_mixer channels and clip names into synthesised chunks that are cached for
 * the mixer's life. Two tables are kept in step: one maps a voice to its channel and own volume,
 * the other a channel to the voice that last took it, with 0 for none. SDL does not report back
 * when a sound ends, so an entry may outlive its sound until the channel is reused; volume and
 * stop calls therefore check both tables.
 */
#include "app/frontend/SdlMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "app/frontend/SoundSynth.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"

std::unique_ptr<SdlMixer> SdlMixer::open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("audio: no audio system (") + SDL_GetError() + "); the game plays silent");
        return nullptr;
    }
    // No changes allowed: SDL converts for us, so the synthesised samples always fit the device.
    if (Mix_OpenAudioDevice(SoundSynth::sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::warning(std::string("audio: no audio device (") + Mix_GetError() + "); the game plays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    std::unique_ptr<SdlMixer> mixer(new SdlMixer());
    return mixer;
}

SdlMixer::~SdlMixer() {
    // Playback stops before the chunks are freed, and the device closes after them. The sample
    // vectors go last, when the members are destroyed.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A clip that could not be made is cached with a null chunk, so it is neither retried nor logged
// again. A length of 0 leaves the duration to the synthesiser.
Mix_Chunk* SdlMixer::chunkFor(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second->chunk;
    const float length = AudioClips::has(name) ? AudioClips::get(name)->length() : 0.0f;
    auto clip = std::make_unique<Clip>();
    const std::vector<int16_t> mono = SoundSynth::samples(name, length);
    clip->samples.reserve(mono.size() * 2);
    // The device is stereo, so each mono sample is written twice: 5, -3 becomes 5, 5, -3, -3.
    for (int16_t s : mono) {
        clip->samples.push_back(s);
        clip->samples.push_back(s);
    }
    // Mix_QuickLoad_RAW does not copy: the chunk points into `samples`, which must not be resized
    // or freed while the chunk lives.
    if (!clip->samples.empty())
        clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                        static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
    if (!clip->chunk) Log::warning("audio: could not make the sound '" + name + "'");
    Mix_Chunk* chunk = clip->chunk;
    clips_.emplace(name, std::move(clip));
    return chunk;
}

void SdlMixer::prepareKnownClips() {
    for (const auto& [name, clip] : AudioClips::all())
        chunkFor(name);
}

void SdlMixer::applyVolume(int channel, float volume) const {
    // Both factors are clamped before scaling to SDL's 0..128: 0.5 under a master of 0.5 gives 32.
    const float v = std::clamp(volume, 0.0f, 1.0f) * std::clamp(master_, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlMixer::start(const Voice& voice) {
    Mix_Chunk* chunk = chunkFor(voice.clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0 || channel >= channelCount) return; // every channel busy: this one is dropped
    // The channel may have held a voice that ended on its own; that voice is gone now.
    if (uint64_t old = channelVoice_[static_cast<std::size_t>(channel)]) voices_.erase(old);
    channelVoice_[static_cast<std::size_t>(channel)] = voice.id;
    voices_[voice.id] = {channel, voice.volume};
    applyVolume(channel, voice.volume);
}

void SdlMixer::stop(uint64_t voiceId) {
    auto it = voices_.find(voiceId);
    if (it == voices_.end()) return;
    const int channel = it->second.channel;
    if (channelVoice_[static_cast<std::size_t>(channel)] == voiceId) {
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(it);
}

void SdlMixer::setVolume(uint64_t voiceId, float volume) {
    auto it = voices_.find(voiceId);
    if (it == voices_.end()) return;
    // Stored without the master factor, so setMasterVolume() can work out the channel volume
    // afresh.
    it->second.volume = volume;
    if (channelVoice_[static_cast<std::size_t>(it->second.channel)] == voiceId)
        applyVolume(it->second.channel, volume);
}

void SdlMixer::setMasterVolume(float volume) {
    // std::clamp would let NaN through, so a value that is not finite becomes full volume.
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    for (const auto& [id, playing] : voices_)
        if (channelVoice_[static_cast<std::size_t>(playing.channel)] == id)
            applyVolume(playing.channel, playing.volume);
}

// A paused channel still counts as playing, so a voice started meanwhile cannot take it over.
void SdlMixer::pause(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}
