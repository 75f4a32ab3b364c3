/*
 * Checks the way of the two volumes from the settings sliders through Save into the stored
 * preferences and the running SoundManager, and from the store into a newly started game. Music is
 * read off the background source, effects off the voices that the NullMixer records. Most cases
 * use the menu fixture; the restart case builds two engines in turn over one shared store.
 */
#include "ui/MenuFixture.h"

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullMixer.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "ui/menu/SoundManager.h"

namespace {

// The volume of the newest voice of a clip, or -1 when it never sounded.
float lastVolume(const std::string& clip) {
    // Under another kind of mixer the result is -2, which keeps a wrong setup apart from the -1 of
    // a clip that was not played.
    auto* mixer = dynamic_cast<NullMixer*>(&Mixer::current());
    if (mixer == nullptr) return -2.0f;
    float volume = -1.0f;
    // A later match overwrites an earlier one, so "newest" depends on the voices being listed in
    // the order they started.
    for (const auto& [id, voice] : mixer->voices())
        if (voice.clip == clip) volume = voice.volume;
    return volume;
}

TEST_F(MenuTest, FirstStartStoresFullVolumesAndPlaysAtThem) {
    // The keys are checked first because a read could also give 1.0 as a default. Their presence
    // shows that the volumes were really written.
    EXPECT_TRUE(PlayerPrefs::hasKey("SOUND_VOLUME"));
    EXPECT_TRUE(PlayerPrefs::hasKey("MUSIC_VOLUME"));
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME"), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME"), 1.0f);
    SoundManager& sound = *SoundManager::current();
    EXPECT_FLOAT_EQ(sound.volume(), 1.0f);
    EXPECT_TRUE(sound.parts().bgAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(sound.parts().bgAudioSource->volume(), 1.0f);
}

TEST_F(MenuTest, SavedVolumesReachTheMenuAtOnceAndTheNextStart) {
    open("SettingsButton");
    EXPECT_FLOAT_EQ(find<Slider>("Setting/MusicSlider").value(), 1.0f);
    // Music and effects get different values, so mixing up the two would show in the checks below.
    find<Slider>("Setting/MusicSlider").setValue(0.0f);
    find<Slider>("Setting/SoundSlider").setValue(0.4f);
    press("Setting/Save");
    EXPECT_FALSE(shown("Setting"));
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME"), 0.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME"), 0.4f);
    SoundManager& sound = *SoundManager::current();
    EXPECT_FLOAT_EQ(sound.parts().bgAudioSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.volume(), 0.4f);

    // Each effect at its share of the effect volume; unknown names stay silent.
    const struct {
        const char* name;
        const char* clip;
        float volume;
    } cases[] = {
        {"Unlock", "menu/unlock", 0.8f},
        {"ButtonClick", "menu/button-click", 0.32f},
        {"PopUpOpen", "menu/popup-open", 0.52f},
        {"PayGold", "menu/pay-gold", 0.4f},
        {"PayRuby", "menu/pay-ruby", 0.4f},
        {"PayPurchaser", "menu/pay-purchaser", 0.4f},
        {"Back", "menu/back", 0.4f},
    };
    // The volume is 0.4 times a factor of the effect's own: 2 for Unlock (0.8), 0.8 for
    // ButtonClick (0.32), 1.3 for PopUpOpen (0.52) and 1 for the others. The music volume of 0
    // must not silence them.
    for (const auto& c : cases) {
        sound.playAudio(c.name);
        EXPECT_NEAR(lastVolume(c.clip), c.volume, 1e-5f) << c.name;
    }
    // An unknown name has no clip to look up, so the number of voices is compared before and
    // after.
    const size_t voices = dynamic_cast<NullMixer&>(Mixer::current()).voices().size();
    sound.playAudio("Fanfare");
    EXPECT_EQ(dynamic_cast<NullMixer&>(Mixer::current()).voices().size(), voices);

    // Moved without saving: reopening shows what is stored.
    open("SettingsButton");
    find<Slider>("Setting/SoundSlider").setValue(0.9f);
    press("Setting/Back");
    open("SettingsButton");
    EXPECT_FLOAT_EQ(find<Slider>("Setting/SoundSlider").value(), 0.4f);
}

// Looks in whichever scene is current, so it serves both engines of the restart test. The name
// must belong to an object with a Slider, as both lookups are dereferenced directly.
Slider& slider(const std::string& name) {
    return *SceneManager::findByName(name, true)->getComponent<Slider>();
}

// A plain TEST, because it creates its engines itself and needs one to end before the next begins.
TEST(MenuRestartTest, TheNextStartOfTheGameKeepsTheSavedVolumes) {
    std::shared_ptr<MemoryPrefs> prefs;
    {
        // The inner block destroys the first engine before the second is built; both are reached
        // through the same static access points, such as SceneManager and SoundManager.
        TestEngine first;
        SceneManager::findByName("SettingsButton")->getComponent<Button>()->click();
        first.advance(0.1f);
        slider("MusicSlider").setValue(0.0f);
        slider("SoundSlider").setValue(0.4f);
        SceneManager::findByName("Save", true)->getComponent<Button>()->click();
        // The shared pointer keeps the store alive after its engine is gone, and it is what the
        // second engine receives.
        prefs = first.prefs();
    }
    TestEngine second(TestEngine::Options{.prefs = prefs});
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME"), 0.4f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME"), 0.0f);
    EXPECT_FLOAT_EQ(SoundManager::current()->volume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::current()->parts().bgAudioSource->volume(), 0.0f);
    SceneManager::findByName("SettingsButton")->getComponent<Button>()->click();
    second.advance(0.1f);
    EXPECT_FLOAT_EQ(slider("MusicSlider").value(), 0.0f);
    EXPECT_FLOAT_EQ(slider("SoundSlider").value(), 0.4f);
}

} // namespace
