/*
 * Tests the VolumeSliders widget by itself, on a bare canvas without the game started. Two widgets
 * with different storing modes share one AudioSettings store: a move in one is written at once, a
 * move in the other waits for store(). Changes made elsewhere reach a widget's sliders through
 * showStored(), which must not write anything back. The last test covers the percent texts beside
 * the sliders.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/settings/AudioSettings.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "support/TestEngine.h"
#include "ui/widgets/VolumeSliders.h"

namespace {

// The pause window's sliders (stored on each move) and the settings screen's (stored on Save), side by side
// over one store.
class VolumeSlidersTest : public ::testing::Test {
  protected:
    // Declared ahead of the canvas because members are built in this order, so the engine exists
    // when the canvas is created.
    TestEngine t{TestEngine::Options{.startGame = false}};
    Canvas& canvas = UIBuilder::canvas("Canvas");

    VolumeSliders& sliders(const char* name, VolumeSliders::Storing storing) {
        RectTransform& root = UIBuilder::panel(canvas, name, RectTransformData::stretch());
        // Both sliders start at 0.5, a value that the first test does not store. Reading 1.0 or
        // 0.3 afterwards proves that wire() took the values from the settings.
        Slider& sound = UIBuilder::slider(root, "sound", RectTransformData::at(0, 0, 100, 20), 0, 1, 0.5f);
        Slider& music = UIBuilder::slider(root, "music", RectTransformData::at(0, 40, 100, 20), 0, 1, 0.5f);
        VolumeSliders& widget = root.gameObject().addComponent<VolumeSliders>();
        widget.wire({.sound = &sound, .music = &music}, storing);
        return widget;
    }
};

TEST_F(VolumeSlidersTest, BothWindowsStartAtTheStoredVolumesAndMoveTheSameSetting) {
    // Stored before the widgets are wired. Sound is left unset on purpose, to see the default of
    // 1.0.
    AudioSettings::setMusic(0.3f);
    VolumeSliders& pause = sliders("Pause", VolumeSliders::Storing::EachMove);
    VolumeSliders& settings = sliders("Settings", VolumeSliders::Storing::WhenTold);
    for (VolumeSliders* w : {&pause, &settings}) {
        EXPECT_FLOAT_EQ(w->parts().sound->value(), 1.0f) << "never stored reads as full";
        EXPECT_FLOAT_EQ(w->parts().music->value(), 0.3f);
    }

    int heard = 0;
    // Counting starts after setMusic() above, so the single move that follows must bring the count
    // to exactly 1.
    Connection listening = AudioSettings::changed().connect([&heard] { ++heard; });
    pause.parts().sound->setValue(0.25f);
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 0.25f);
    EXPECT_EQ(heard, 1);
    // Brings over the 0.25 that the pause widget stored. The count staying at 1 shows that setting
    // a slider this way does not pass for a user's move.
    settings.showStored();
    EXPECT_FLOAT_EQ(settings.parts().sound->value(), 0.25f);
    EXPECT_EQ(heard, 1) << "showing is not storing";

    // The settings screen keeps a move to itself until it stores.
    settings.parts().music->setValue(0.8f);
    EXPECT_FLOAT_EQ(AudioSettings::music(), 0.3f);
    settings.store();
    // The fallback of -1 is no possible volume, so a key that was not written fails the check.
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME", -1), 0.8f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME", -1), 0.25f);
    pause.showStored();
    EXPECT_FLOAT_EQ(pause.parts().music->value(), 0.8f);
}

TEST_F(VolumeSlidersTest, TheValuesShowBesideTheSlidersAsTheyMove) {
    struct Case {
        float value;
        const char* text;
    };
    // Fractions of a percent are dropped from the text: 0.334 is 33.4 percent and shows as "33 %".
    for (const Case& c : std::vector<Case>{{0.8f, "80 %"}, {1.0f, "100 %"}, {0.0f, "0 %"}, {0.334f, "33 %"}})
        EXPECT_EQ(VolumeSliders::percentText(c.value), c.text) << c.value;

    AudioSettings::setSound(0.5f);
    RectTransform& root = UIBuilder::panel(canvas, "Settings", RectTransformData::stretch());
    // The slider starts at 1 and the text empty, so "50 %" can come only from the stored 0.5.
    Slider& sound = UIBuilder::slider(root, "sound", RectTransformData::at(0, 0, 100, 20), 0, 1, 1);
    Text& soundValue = UIBuilder::text(root, "soundValue", RectTransformData::at(110, 0, 60, 20), "");
    VolumeSliders& widget = root.gameObject().addComponent<VolumeSliders>();
    // Only the sound parts are handed over; the widget has to work without a music slider.
    widget.wire({.sound = &sound, .soundValue = &soundValue}, VolumeSliders::Storing::WhenTold);
    EXPECT_EQ(soundValue.text(), "50 %") << "the stored value from the start";
    sound.setValue(0.8f);
    EXPECT_EQ(soundValue.text(), "80 %");
    // In WhenTold mode the move to 0.8 changed the slider and its text but not the store, so both
    // return to 0.5.
    widget.showStored();
    EXPECT_EQ(soundValue.text(), "50 %") << "and again when put back";
}

} // namespace
