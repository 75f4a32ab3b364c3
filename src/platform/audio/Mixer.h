#pragma once
#include <cstdint>
#include <memory>
#include <string>

// Where sources send what should sound; the front-end's mixer plays it, the null mixer only keeps it.
// A voice is one playing clip of one source, named by an id that is never reused in a process.
class Mixer {
  public:
    struct Voice {
        uint64_t id = 0;
        std::string clip;
        float volume = 1.0f; // 0..1, the source's volume × a one-shot's scale
        bool loop = false;
    };

    virtual ~Mixer() = default;
    virtual void start(const Voice& voice) = 0;
    // Unknown or stopped ids are ignored.
    virtual void stop(uint64_t voiceId) = 0;
    virtual void setVolume(uint64_t voiceId, float volume) = 0;

    // A NullMixer until the front-end installs its own.
    static Mixer& current();
    // Null puts a fresh NullMixer back.
    static void install(std::unique_ptr<Mixer> mixer);

  private:
    static std::unique_ptr<Mixer>& slot();
};
