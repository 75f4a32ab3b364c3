#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "app/frontend/SdlMixer.h"
#include "platform/audio/AudioClips.h"

namespace {

// SDL's silent "dummy" audio driver: a real device as far as SDL_mixer knows.
class SdlMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer_ = SdlMixer::open();
        ASSERT_NE(mixer_, nullptr);
        AudioClips::define("music/test-loop", 8.0f);
    }
    std::unique_ptr<SdlMixer> mixer_;
};

TEST_F(SdlMixerTest, VoicesPlayOnChannelsAndStopByTheirOwnIdOnly) {
    // More looping voices than channels: the extra ones are dropped, nothing breaks.
    for (uint64_t id = 1; id <= SdlMixer::channelCount + 8; ++id)
        mixer_->start({id, "music/test-loop", 0.5f, true});
    EXPECT_EQ(Mix_Playing(-1), SdlMixer::channelCount);
    // A dropped voice and an unknown one are ignored; a playing one stops alone.
    mixer_->stop(SdlMixer::channelCount + 3);
    mixer_->stop(999);
    mixer_->setVolume(999, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), SdlMixer::channelCount);
    mixer_->stop(1);
    EXPECT_EQ(Mix_Playing(-1), SdlMixer::channelCount - 1);
    mixer_->stop(1); // twice is harmless
    // The freed channel takes a new voice; stopping the old id again must not stop the new one.
    mixer_->start({100, "music/test-loop", 0.5f, true});
    mixer_->stop(1);
    EXPECT_EQ(Mix_Playing(-1), SdlMixer::channelCount);
    for (uint64_t id = 2; id <= SdlMixer::channelCount; ++id)
        mixer_->stop(id);
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer_->stop(100);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerTest, VolumeIsTheVoicesTimesTheMasterVolume) {
    mixer_->start({1, "music/test-loop", 0.5f, true});
    int channel = -1;
    for (int c = 0; c < SdlMixer::channelCount; ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    mixer_->setMasterVolume(0.5f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    mixer_->setVolume(1, 1.0f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    mixer_->stop(1);
}

} // namespace
