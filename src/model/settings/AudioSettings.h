#pragma once
#include "platform/core/Signal.h"

// The player's two volumes, kept in the store under SOUND_VOLUME and MUSIC_VOLUME. A volume never stored
// reads as full, so a first start is not silent; every read and write stays within 0..1.
class AudioSettings {
  public:
    static constexpr float defaultVolume = 1.0f;

    static float sound();
    static float music();
    // Each stores the clamped volume and tells the listeners.
    static void setSound(float volume);
    static void setMusic(float volume);
    // Stores the default for a volume never stored, so the store shows what is played.
    static void storeMissingDefaults();

    // Raised after either volume is stored.
    static Signal<>& changed();
};
