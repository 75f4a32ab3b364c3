/*
 * Makes up a sound from a clip's name alone: words in the name pick a kind, and each kind is a
 * small recipe of tones and noise. The recipes mix into a float buffer, which is then scaled to a
 * common peak and turned into 16-bit mono samples. A hash of the name varies the noise, the music
 * and the plain blips, so a name sounds the same on every run while different names can differ.
 */
#include "app/frontend/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

bool has(const std::string& s, const char* w) {
    return s.find(w) != std::string::npos;
}

// Unsigned overflow wraps by definition, so the value depends on the bytes of the name alone;
// std::hash would not promise the same result on another platform.
uint32_t hashOf(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// Its own noise, so sounds never draw on the game's seeded random numbers.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly; divided by 2^24 they lie in 0..1 without reaching
        // 1, then are stretched to -1..1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
};

// Twelve semitones double the pitch: 12 gives 880 Hz, -12 gives 220 Hz.
float noteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

struct Writer {
    std::vector<float> buf;
    // At least 0.01 seconds long, so the buffer has samples even for a zero or negative length.
    explicit Writer(float seconds)
        : buf(static_cast<std::size_t>(std::max(0.01f, seconds) * SoundSynth::sampleRate), 0.0f) {}

    // A tone from `start` for `dur` seconds, gliding from f0 to f1, with a quick attack and an exponential
    // tail.
    void tone(float start, float dur, float f0, float f1, float amp, float decay, bool soft = false) {
        const int s0 = static_cast<int>(start * SoundSynth::sampleRate);
        const int n = static_cast<int>(dur * SoundSynth::sampleRate);
        float phase = 0.0f;
        for (int i = 0; i < n; ++i) {
            const std::size_t at = static_cast<std::size_t>(s0 + i);
            // A note may reach past the end of the buffer; the rest of it is dropped.
            if (at >= buf.size()) break;
            const float t = static_cast<float>(i) / SoundSynth::sampleRate;
            const float u = static_cast<float>(i) / static_cast<float>(n);
            const float f = f0 + (f1 - f0) * u;
            // Phase is summed step by step, so a glide stays continuous; working it out from time
            // and the current pitch would bend the glide wrongly.
            phase += twoPi * f / SoundSynth::sampleRate;
            // Fades in over 4 ms and out over the last 10 ms, since a wave that starts or stops at
            // full height clicks. `decay` is per second: at 10 the tone is down to about 0.37
            // after 0.1 s.
            const float attack = std::min(1.0f, t / 0.004f);
            const float release = std::min(1.0f, (dur - t) / 0.01f);
            const float env = attack * release * std::exp(-t * decay);
            // Soft tones are sine with a touch of the octave; others a brighter triangle.
            float wave;
            if (soft)
                wave = std::sin(phase) * 0.85f + std::sin(phase * 2.0f) * 0.15f;
            else
                wave = 2.0f / std::numbers::pi_v<float> * std::asin(std::sin(phase));
            buf[at] += wave * amp * env;
        }
    }

    // Adds filtered noise over what the buffer already holds, with a 2 ms fade in. The same seed
    // repeats the same noise exactly.
    void noise(float start, float dur, float amp, float decay, float smoothing, uint32_t seed) {
        Noise rng{seed};
        const int s0 = static_cast<int>(start * SoundSynth::sampleRate);
        const int n = static_cast<int>(dur * SoundSynth::sampleRate);
        float low = 0.0f;
        for (int i = 0; i < n; ++i) {
            const std::size_t at = static_cast<std::size_t>(s0 + i);
            if (at >= buf.size()) break;
            const float t = static_cast<float>(i) / SoundSynth::sampleRate;
            low += (rng.next() - low) * smoothing; // a one-pole filter: smaller is duller
            const float release = std::min(1.0f, (dur - t) / 0.01f);
            buf[at] += low * amp * std::exp(-t * decay) * std::min(1.0f, t / 0.002f) * release;
        }
    }

    std::vector<int16_t> finish() const {
        float top = 0.0f;
        for (float v : buf)
            top = std::max(top, std::fabs(v));
        // Scales the loudest sample to `peak`, so amplitudes in a recipe matter only relative to
        // each other: a lone tone at 0.8 ends as loud as one at 1.0. A silent buffer gets gain 0
        // instead of a division by zero.
        const float gain = top > 0.0f ? SoundSynth::peak / top : 0.0f;
        std::vector<int16_t> out(buf.size());
        for (std::size_t i = 0; i < buf.size(); ++i)
            out[i] = static_cast<int16_t>(std::lround(std::clamp(buf[i] * gain, -1.0f, 1.0f) * 32767.0f));
        return out;
    }
};

} // namespace

// The first match wins, so the order of the tests is part of the rule: "attack-hit" is a Hit
// because that test precedes Swing, and "power-attack" is a Fanfare. Words match anywhere in the
// name, so "table" counts as a Click through "tab". A new word needs checking against the tests
// above it.
SoundSynth::Kind SoundSynth::kindOf(const std::string& clip) {
    std::string n = clip;
    for (char& c : n)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (has(n, "music") || has(n, "bgm")) return Kind::Music;
    if (has(n, "click") || has(n, "button") || has(n, "back") || has(n, "tab")) return Kind::Click;
    if (has(n, "coin") || has(n, "gold")) return Kind::Coin;
    if (has(n, "ruby") || has(n, "gem") || has(n, "purchas") || has(n, "item") || has(n, "material"))
        return Kind::Gem;
    if (has(n, "victory") || has(n, "star") || has(n, "level-up") || has(n, "unlock") || has(n, "power") ||
        has(n, "start"))
        return Kind::Fanfare;
    if (has(n, "die") || has(n, "defeat") || has(n, "dying") || has(n, "lose")) return Kind::Fall;
    if (has(n, "hit") || has(n, "impact") || has(n, "punch") || has(n, "damage")) return Kind::Hit;
    if (has(n, "attack") || has(n, "att") || has(n, "combo") || has(n, "rotation") || has(n, "swing"))
        return Kind::Swing;
    if (has(n, "jump")) return Kind::Jump;
    if (has(n, "laser") || has(n, "beam") || has(n, "wave") || has(n, "orb") || has(n, "blast") ||
        has(n, "shot") || has(n, "skill"))
        return Kind::Zap;
    if (has(n, "popup") || has(n, "open") || has(n, "call")) return Kind::Pop;
    if (has(n, "run") || has(n, "step")) return Kind::Step;
    return Kind::Blip;
}

std::vector<int16_t> SoundSynth::samples(const std::string& name, float length) {
    const uint32_t h = hashOf(name);
    // A known length can cut a sound short but not stretch it: a natural 0.35 s stays 0.35 under a
    // length of 2 and becomes 0.1 under 0.1. With no length the limit is 10 s.
    const float within = length > 0.0f ? length : 10.0f;
    auto fit = [&](float natural) { return std::clamp(std::min(natural, within), 0.02f, 10.0f); };
    switch (kindOf(name)) {
    case Kind::Click: {
        Writer w(fit(0.06f));
        w.tone(0, 0.05f, 1800, 1400, 1.0f, 60.0f, true);
        return w.finish();
    }
    case Kind::Coin: {
        Writer w(fit(0.35f));
        w.tone(0.0f, 0.09f, noteHz(14), noteHz(14), 0.8f, 12.0f, true); // B5
        // Starts 0.02 s before the first note ends, so the two run together, and finishes with the
        // buffer at 0.07 + 0.28 = 0.35 s.
        w.tone(0.07f, 0.28f, noteHz(19), noteHz(19), 1.0f, 9.0f, true); // E6
        return w.finish();
    }
    case Kind::Gem: {
        Writer w(fit(0.45f));
        // Notes 19, 23 and 27 start 0.06 s apart and overlap; the last ends at 0.12 + 0.3 = 0.42
        // s, inside the buffer.
        for (int i = 0; i < 3; ++i)
            w.tone(0.06f * static_cast<float>(i), 0.3f, noteHz(19 + 4 * i), noteHz(19 + 4 * i), 0.8f, 10.0f,
                   true);
        return w.finish();
    }
    case Kind::Hit: {
        Writer w(fit(0.2f));
        // A low thump falling from 160 to 60 Hz under a burst of noise that dies away sooner; the
        // hash as seed gives each name its own burst.
        w.tone(0, 0.16f, 160, 60, 1.0f, 18.0f, true);
        w.noise(0, 0.12f, 0.8f, 30.0f, 0.35f, h);
        return w.finish();
    }
    case Kind::Swing: {
        Writer w(fit(0.22f));
        w.noise(0, 0.2f, 1.0f, 10.0f, 0.12f, h);
        return w.finish();
    }
    case Kind::Jump: {
        Writer w(fit(0.2f));
        w.tone(0, 0.18f, 260, 620, 0.9f, 6.0f, true);
        return w.finish();
    }
    case Kind::Fall: {
        Writer w(fit(0.9f));
        w.tone(0, 0.85f, 440, 110, 1.0f, 2.5f, false);
        return w.finish();
    }
    case Kind::Fanfare: {
        Writer w(fit(0.7f));
        // Semitones of a major chord up to the octave. The first three notes are short, and the
        // last is held for 0.4 s with a slower decay, ending at 0.3 + 0.4 = 0.7 s.
        const int steps[] = {0, 4, 7, 12};
        for (int i = 0; i < 4; ++i)
            w.tone(0.1f * static_cast<float>(i), i == 3 ? 0.4f : 0.14f, noteHz(3 + steps[i]),
                   noteHz(3 + steps[i]), 0.8f, i == 3 ? 4.0f : 8.0f, false);
        return w.finish();
    }
    case Kind::Zap: {
        Writer w(fit(0.3f));
        w.tone(0, 0.28f, 1200, 300, 0.8f, 8.0f, false);
        w.noise(0, 0.1f, 0.3f, 25.0f, 0.5f, h);
        return w.finish();
    }
    case Kind::Pop: {
        Writer w(fit(0.12f));
        w.tone(0, 0.1f, 500, 900, 0.9f, 20.0f, true);
        return w.finish();
    }
    case Kind::Step: {
        // Two soft footfalls: a loop of it reads as running.
        Writer w(fit(0.5f));
        w.noise(0.0f, 0.05f, 0.6f, 60.0f, 0.08f, h);
        // Half the buffer later, so the steps stay evenly spaced when a full 0.5 s clip loops; the
        // other seed keeps the two from being identical.
        w.noise(0.25f, 0.05f, 0.6f, 60.0f, 0.08f, h + 1);
        return w.finish();
    }
    case Kind::Music: {
        // Four bars of a gentle arpeggio over a slow chord round, chosen by the name.
        static const int rounds[][4] = {{0, -4, -7, -2}, {0, 5, -3, -5}, {-3, -7, 0, -5}, {0, -5, -3, 2}};
        const int* chords = rounds[h % 4];
        const float beat = 0.25f;
        const int bars = 4, perBar = 8;
        // Ignores `length`: 0.25 * 4 * 8 is always 8 seconds, because a shorter buffer would cut
        // the chord round.
        Writer w(beat * bars * perBar);
        // Shifts the key by -2 to 2 semitones, so names that share a chord round can still differ
        // in pitch.
        const int root = -12 + static_cast<int>(h % 5) - 2; // around A3
        const bool dark = has(name, "boss") || has(name, "dying");
        for (int bar = 0; bar < bars; ++bar) {
            const int c = root + chords[bar];
            // Three semitones make the chord minor, four make it major.
            const int third = dark ? 3 : 4;
            const int pattern[perBar] = {0, third, 7, 12, 7, third, 7, 12};
            for (int i = 0; i < perBar; ++i) {
                const float t = beat * static_cast<float>(bar * perBar + i);
                // Each note lasts 0.45 s but the next starts after 0.25 s, so neighbours ring into
                // each other.
                w.tone(t, beat * 1.8f, noteHz(c + pattern[i]), noteHz(c + pattern[i]), 0.5f, 3.5f, true);
            }
            // A bass note an octave below the chord, held for the whole 2 second bar.
            w.tone(beat * static_cast<float>(bar * perBar), beat * perBar, noteHz(c - 12), noteHz(c - 12),
                   0.35f, 0.6f, true);
        }
        return w.finish();
    }
    case Kind::Blip:
        break;
    }
    Writer w(fit(0.1f));
    // Steady pitch between 500 and 1099 Hz, so names without a known word can still be told apart.
    const float f = 500.0f + static_cast<float>(h % 600);
    w.tone(0, 0.09f, f, f, 0.8f, 25.0f, true);
    return w.finish();
}
