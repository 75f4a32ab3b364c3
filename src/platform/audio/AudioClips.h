#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

// The game's clips by name, synthesised rather than loaded: asking for a name makes it (with
// defaultLength unless defined first), so every clip the game uses is listed here for the front-end.
// Clips live for the whole process; sources share them.
class AudioClips {
  public:
    static constexpr float defaultLength = 1.0f;

    static std::shared_ptr<const AudioClip> get(const std::string& name);
    // Gives a name its length; a source already holding the old clip keeps it.
    static std::shared_ptr<const AudioClip> define(const std::string& name, float length);
    static bool has(const std::string& name);
    static const std::map<std::string, std::shared_ptr<const AudioClip>>& all();

  private:
    static std::map<std::string, std::shared_ptr<const AudioClip>>& table();
};
