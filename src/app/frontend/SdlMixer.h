#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/Mixer.h"

// The game's sound through SDL_mixer: each voice plays on a free channel, its clip synthesised from the
// name the first time it is needed (and, at start, for every clip already known). Playing more voices
// than channels drops the extra ones quietly; stopping a voice that has ended is harmless.
class SdlMixer : public Mixer {
  public:
    static constexpr int channelCount = 32;

    // Opens the audio device; null (logged) when there is none, so the caller keeps the null mixer.
    static std::unique_ptr<SdlMixer> open();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void start(const Voice& voice) override;
    void stop(uint64_t voiceId) override;
    void setVolume(uint64_t voiceId, float volume) override;

    // Scales every voice (the player's setting), 0..1.
    void setMasterVolume(float volume);
    // Silences everything without losing where it was (the window lost focus).
    void pause(bool paused);
    // Makes the samples of every clip the game has named so far.
    void prepareKnownClips();

  private:
    struct Clip {
        std::vector<int16_t> samples; // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        int channel = -1;
        float volume = 1.0f;
    };

    SdlMixer() = default;
    Mix_Chunk* chunkFor(const std::string& clip);
    void applyVolume(int channel, float volume) const;

    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::map<uint64_t, Playing> voices_;
    std::vector<uint64_t> channelVoice_ = std::vector<uint64_t>(channelCount, 0);
    float master_ = 1.0f;
};
