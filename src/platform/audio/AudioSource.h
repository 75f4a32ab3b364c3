#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

// Plays clips through the current Mixer. Whether it is playing is judged by time: a clip that does not
// loop stops after its length. That time is real (unscaled) time, as sound is not slowed by the slow
// motion and keeps going under a pause, like the sound of a game engine does. Only an active and enabled
// source plays; disabling it or hiding its object stops it.
class AudioSource : public Behaviour {
  public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    // Read live: switching it off ends a looping clip at once.
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    // Plays clip() each time it becomes active and enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    float volume() const { return volume_; }
    // Clamped to [0, 1]; reaches what is already sounding.
    void setVolume(float volume);

    // (Re)starts `clip` from its beginning; one-shots go on. Nothing without a clip or while inactive.
    void play();
    // Plays a clip once beside the main one at volume × volumeScale; stop() ends it too.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    void stop();
    // The main clip or a one-shot is sounding.
    bool isPlaying() const;
    // Seconds into the main clip; 0 when it is not playing.
    float time() const;

    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    struct Sound {
        uint64_t voice = 0;
        double startedAt = 0.0; // unscaled time
        float length = 0.0f;
        float volumeScale = 1.0f;
    };
    bool sounding(const Sound& s, bool loops) const;
    Sound begin(const AudioClip& c, float volumeScale, bool loops);

    static uint64_t nextVoice_;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool playOnAwake_ = false;
    float volume_ = 1.0f;
    std::optional<Sound> main_;
    std::vector<Sound> oneShots_;
};
