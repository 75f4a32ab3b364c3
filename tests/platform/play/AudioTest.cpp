/*
 * Checks the registry of named clips and the playback of audio sources against a mixer whose
 * voices and history can be read in place of hearing sound. Whether something still plays depends
 * on real time, on looping and on the source being active.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullMixer.h"
#include "platform/core/Time.h"

namespace {

class AudioTest : public PlayFixture {
  protected:
    AudioTest() {
        auto owned = std::make_unique<NullMixer>();
        // The pointer is taken before ownership moves to the installed mixer, and it is valid only
        // while that mixer stays installed.
        mixer = owned.get();
        Mixer::install(std::move(owned));
    }
    ~AudioTest() override { Mixer::install(nullptr); }

    NullMixer* mixer = nullptr;
};

TEST_F(AudioTest, ClipsAreNamedOnceAndKeepTheirLength) {
    const auto hit = AudioClips::define("test-hit", 0.4f);
    EXPECT_EQ(AudioClips::get("test-hit"), hit);
    EXPECT_EQ(hit->length(), 0.4f);
    // Has to come before the get below, because asking for an unknown name defines it with the
    // default length.
    EXPECT_FALSE(AudioClips::has("test-new"));
    EXPECT_EQ(AudioClips::get("test-new")->length(), AudioClips::defaultLength);
    EXPECT_TRUE(AudioClips::has("test-new"));
}

TEST_F(AudioTest, PlayingIsJudgedByRealTime) {
    struct Case {
        bool loop;
        float timeScale;
        bool playingAfterLength;
    };
    // The paused case ends just like the normal one, since the game's time scale does not count
    // here. 0.4 s lies inside the 0.5 s clip and 0.6 s past it, where only the looping source goes
    // on.
    for (const Case& c : std::vector<Case>{{false, 1.0f, false}, {false, 0.0f, false}, {true, 1.0f, true}}) {
        SCOPED_TRACE(std::to_string(c.loop) + " at " + std::to_string(c.timeScale));
        auto& source = make("source").addComponent<AudioSource>();
        source.setClip(AudioClips::define("test-punch", 0.5f));
        source.setLoop(c.loop);
        Time::setTimeScale(c.timeScale);
        source.play();
        EXPECT_TRUE(source.isPlaying());
        engine.advance(0.4f);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), 0.4f, 1e-3f);
        engine.advance(0.2f);
        EXPECT_EQ(source.isPlaying(), c.playingAfterLength);
        EXPECT_EQ(mixer->voices().size(), c.playingAfterLength ? 1u : 0u)
            << "the mixer lets go of ended clips";

        source.stop();
        EXPECT_FALSE(source.isPlaying());
        EXPECT_TRUE(mixer->voices().empty());
        Time::setTimeScale(1.0f);
        GameObject::destroy(source.gameObject());
        engine.stepFixed();
    }
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndEndWithTheSource) {
    auto& source = make("hero").addComponent<AudioSource>();
    source.setClip(AudioClips::define("test-run", 1.0f));
    source.setVolume(0.5f);
    source.play();
    source.playOneShot(AudioClips::define("test-hit1", 0.3f), 0.5f);
    ASSERT_EQ(mixer->voices().size(), 2u);
    // The one-shot is the last voice by key, and its own volume is multiplied by the source's: 0.5
    // * 0.5 = 0.25.
    EXPECT_EQ(mixer->voices().rbegin()->second.volume, 0.25f);
    EXPECT_EQ(mixer->history(), (std::vector<std::string>{"test-run", "test-hit1"}));

    source.stop();
    source.playOneShot(AudioClips::get("test-hit1"));
    EXPECT_TRUE(source.isPlaying()) << "a one-shot alone counts as playing";
    // Outlasts the one-shot's 0.3 s, and nothing else is playing.
    engine.advance(0.4f);
    EXPECT_FALSE(source.isPlaying());

    source.play();
    // Hiding the object silences the source and takes its voices out of the mixer.
    source.gameObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(mixer->voices().empty());
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "a hidden source stays silent";

    source.setPlayOnAwake(true);
    // Activation alone starts the clip now; the play call made while hidden had no effect.
    source.gameObject().setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

} // namespace
