/*
 * Checks that the sound and music volumes read from the preference store stay between 0 and 1,
 * fall back to full volume when nothing usable is stored, and follow the store when it changes
 * behind the settings. The tests write through one side, AudioSettings or PlayerPrefs, and read
 * through the other, on a store held in memory.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/settings/AudioSettings.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"

namespace {

// Each test starts on an empty store of its own, so no volume carries over from the test before.
class AudioSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>()); }
};

TEST_F(AudioSettingsTest, StoredValueOrNoneReadsAsAVolumeWithinRange) {
    struct Case {
        const char* what;
        std::optional<float> stored;
        float read;
    };
    // Numbers out of range go to the nearer end, while NaN has no nearer end and reads as the
    // default 1.0.
    const Case cases[] = {
        {"never stored", std::nullopt, 1.0f},
        {"muted", 0.0f, 0.0f},
        {"part way", 0.4f, 0.4f},
        {"full", 1.0f, 1.0f},
        {"below range", -0.5f, 0.0f},
        {"above range", 3.0f, 1.0f},
        {"not a number", std::nanf(""), 1.0f},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps the value of the case before from being read again.
        PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        if (c.stored) {
            PlayerPrefs::setFloat("SOUND_VOLUME", *c.stored);
            PlayerPrefs::setFloat("MUSIC_VOLUME", *c.stored);
        }
        EXPECT_FLOAT_EQ(AudioSettings::sound(), c.read) << c.what;
        EXPECT_FLOAT_EQ(AudioSettings::music(), c.read) << c.what;
    }
    // A key holding another type is no volume.
    PlayerPrefs::setInt("SOUND_VOLUME", 0);
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 1.0f);
}

TEST_F(AudioSettingsTest, WritesStoreClampedUnderTheirOwnKeyAndAnnounceEach) {
    int heard = 0;
    Connection listening = AudioSettings::changed().connect([&heard] { ++heard; });
    AudioSettings::setSound(0.25f);
    AudioSettings::setMusic(7.0f);
    EXPECT_EQ(heard, 2);
    // The fallback -1 is no valid volume, so a key that was not written fails the comparison
    // instead of passing by its default.
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME", -1), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME", -1), 1.0f);
    AudioSettings::setMusic(-1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME", -1), 0.0f);
    // Two writes of the music volume must leave the sound volume alone.
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 0.25f);
}

TEST_F(AudioSettingsTest, AVolumeReadOnceFollowsEveryChangeOfTheStore) {
    AudioSettings::setSound(0.5f);
    ASSERT_FLOAT_EQ(AudioSettings::sound(), 0.5f);
    PlayerPrefs::setFloat("SOUND_VOLUME", 0.3f); // past AudioSettings, as a restored record would
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 0.3f);
    PlayerPrefs::deleteKey("SOUND_VOLUME");
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 1.0f);
    PlayerPrefs::setFloat("SOUND_VOLUME", 0.2f);
    ASSERT_FLOAT_EQ(AudioSettings::sound(), 0.2f);
    try {
        // The exception leaves the block before anything commits the transaction, so its
        // destructor rolls the 0.9 back to 0.2.
        PrefsTransaction action;
        AudioSettings::setSound(0.9f);
        EXPECT_FLOAT_EQ(AudioSettings::sound(), 0.9f);
        throw std::runtime_error("the action fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 0.2f) << "the rolled-back volume is not kept";
    auto other = std::make_unique<MemoryPrefs>();
    // Written straight into the new store before it is installed, so only the change of store can
    // tell the settings about 0.7.
    other->set("SOUND_VOLUME", PrefValue::ofFloat(0.7f));
    PlayerPrefs::setBackend(std::move(other));
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 0.7f);
}

TEST_F(AudioSettingsTest, MissingDefaultsAreStoredWithoutTouchingAChoiceAlreadyMade) {
    // 0 is a choice too: a muted volume must not be taken for a missing one.
    PlayerPrefs::setFloat("MUSIC_VOLUME", 0.0f);
    AudioSettings::storeMissingDefaults();
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME", -1), 0.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME", -1), 1.0f);
}

} // namespace
