/*
 * Keeps one process-wide table of shared clips: get() adds a missing name, while define() replaces
 * whatever the name had.
 */
#include "platform/audio/AudioClips.h"

// Built on first use, so it is ready even for callers running during static initialisation.
std::map<std::string, std::shared_ptr<const AudioClip>>& AudioClips::table() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}

std::shared_ptr<const AudioClip> AudioClips::get(const std::string& name) {
    auto& clips = table();
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    auto clip = std::make_shared<const AudioClip>(name, defaultLength);
    clips.emplace(name, clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::define(const std::string& name, float length) {
    auto clip = std::make_shared<const AudioClip>(name, length);
    table()[name] = clip;
    return clip;
}

bool AudioClips::has(const std::string& name) {
    return table().count(name) > 0;
}

const std::map<std::string, std::shared_ptr<const AudioClip>>& AudioClips::all() {
    return table();
}
