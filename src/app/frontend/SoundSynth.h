#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Makes the game's sounds from their clip names, since it ships no recordings: short tones, chimes and
// noise bursts for effects, gentle arpeggio loops for music. Quiet on purpose (peaks well under full
// scale) and deterministic: the same name always gives the same samples, and it never touches the game's
// random numbers.
class SoundSynth {
  public:
    static constexpr int sampleRate = 44100;
    // Peak of any sound, as a fraction of full scale.
    static constexpr float peak = 0.3f;

    enum class Kind { Click, Coin, Gem, Hit, Swing, Jump, Fall, Fanfare, Zap, Pop, Step, Music, Blip };

    // By the words in the name ("music/..." music, "coin"/"gold" a chime, "hit"/"impact" a thump, ...).
    static Kind kindOf(const std::string& name);
    // Mono samples. `length` is the clip's length in seconds (0 when unknown); effects keep their own
    // natural length within it, music loops fill a whole number of bars.
    static std::vector<int16_t> samples(const std::string& name, float length);
};
