/*
 * Checks the generated sounds: which kind a clip name maps to, how loud and how long the samples
 * are, and that the same name gives the same samples again. The samples are examined as plain
 * 16-bit numbers, so no audio device is involved.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/frontend/SoundSynth.h"
#include "platform/core/Random.h"

namespace {

using Kind = SoundSynth::Kind;

TEST(SoundSynthTest, EveryClipOfTheGameSoundsQuietlyWithinItsLength) {
    struct Case {
        const char* name;
        Kind kind;
    };
    // The last entry is a name that fits no other kind and falls back to Blip.
    const Case cases[] = {
        {"menu/button-click", Kind::Click}, {"ui/click", Kind::Click},   {"pickup/coin", Kind::Coin},
        {"menu/pay-gold", Kind::Coin},      {"pickup/ruby", Kind::Gem},  {"hero/hit2", Kind::Hit},
        {"hero/attack", Kind::Swing},       {"hero/jump", Kind::Jump},   {"hero/die", Kind::Fall},
        {"result/victory", Kind::Fanfare},  {"pet/laser", Kind::Zap},    {"menu/popup-open", Kind::Pop},
        {"hero/run", Kind::Step},           {"music/menu", Kind::Music}, {"something/else", Kind::Blip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoundSynth::kindOf(c.name), c.kind);
        const auto samples = SoundSynth::samples(c.name, 1.0f);
        ASSERT_FALSE(samples.empty());
        int peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        // The division gives 3276, so the loudest sample must reach at least 3277. The upper bound
        // below allows one step more for rounding.
        EXPECT_GT(peak, 32767 / 10) << "too quiet to hear";
        EXPECT_LE(peak, static_cast<int>(SoundSynth::peak * 32767.0f) + 1) << "louder than the quiet peak";
        // Music is left out because it keeps to whole bars and runs past the length asked for.
        if (c.kind != Kind::Music) {
            EXPECT_LE(samples.size(), static_cast<std::size_t>(SoundSynth::sampleRate) + 1);
            // A clip defined shorter ends with it.
            EXPECT_LE(SoundSynth::samples(c.name, 0.05f).size(),
                      static_cast<std::size_t>(0.05f * SoundSynth::sampleRate) + 1);
        }
    }
}

TEST(SoundSynthTest, SoundsAreTheSameEachTimeAndLeaveTheGamesRandomNumbersAlone) {
    // Seeding twice with 7 makes the next draw predictable. If the synthesizer drew from the
    // shared generator in between, the draw after it would no longer equal the first.
    Random::seed(7);
    const int before = Random::range(0, 1000000);
    Random::seed(7);
    const auto first = SoundSynth::samples("hero/hit1", 0.0f);
    EXPECT_EQ(Random::range(0, 1000000), before);
    EXPECT_EQ(SoundSynth::samples("hero/hit1", 0.0f), first);
    // Music loops whole bars, several seconds long, and differs by name.
    const auto menu = SoundSynth::samples("music/menu", 1.0f);
    EXPECT_GE(menu.size(), static_cast<std::size_t>(4 * SoundSynth::sampleRate));
    EXPECT_NE(menu, SoundSynth::samples("music/boss", 1.0f));
}

} // namespace
