#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

// The headless mixer: silent, but it keeps what is sounding and the names of the last clips started,
// so headless runs and tests can see the game's sound.
class NullMixer : public Mixer {
  public:
    static constexpr std::size_t historyLimit = 256;

    void start(const Voice& voice) override;
    void stop(uint64_t voiceId) override;
    void setVolume(uint64_t voiceId, float volume) override;

    const std::map<uint64_t, Voice>& voices() const { return voices_; }
    // Oldest first, at most historyLimit.
    const std::vector<std::string>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

  private:
    std::map<uint64_t, Voice> voices_;
    std::vector<std::string> history_;
};
