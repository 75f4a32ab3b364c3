#include "ui/builders/SettingScreenBuilder.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/DisplayMode.h"
#include "platform/ui/Text.h"
#include "ui/backup/BackupData.h"
#include "ui/backup/BackupScreenBuilder.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/Setting.h"
#include "ui/widgets/VolumeSliders.h"

Setting& SettingScreenBuilder::build(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "Setting", "Settings", menu);
    Setting& setting = frame.gameObject().addComponent<Setting>();
    UIBuilder::text(frame, "MusicLabel", RectTransformData::at(300, 160, 200, 50), "Music", 30);
    Slider& music =
        UIBuilder::slider(frame, "MusicSlider", RectTransformData::at(520, 170, 400, 30), 0, 1, 1);
    UIBuilder::text(frame, "SoundLabel", RectTransformData::at(300, 260, 200, 50), "Sound", 30);
    Slider& sound =
        UIBuilder::slider(frame, "SoundSlider", RectTransformData::at(520, 270, 400, 30), 0, 1, 1);
    Text& musicValue = UIBuilder::text(frame, "MusicValue", RectTransformData::at(940, 160, 120, 50), "", 30,
                                       Color::white(), Text::Alignment::MiddleLeft);
    Text& soundValue = UIBuilder::text(frame, "SoundValue", RectTransformData::at(940, 260, 120, 50), "", 30,
                                       Color::white(), Text::Alignment::MiddleLeft);
    VolumeSliders& volumes = frame.gameObject().addComponent<VolumeSliders>();
    volumes.wire({.sound = &sound, .music = &music, .soundValue = &soundValue, .musicValue = &musicValue},
                 VolumeSliders::Storing::WhenTold);
    setting.wire({.volumes = &volumes});
    // A window setting: it applies at once and is kept by the window, not by Save.
    if (DisplayMode::available()) {
        auto label = [] { return std::string("Full screen: ") + (DisplayMode::fullscreen() ? "On" : "Off"); };
        Button& full = UIBuilder::button(frame, "FullScreen", RectTransformData::at(510, 325, 260, 56),
                                         "ui/button", label(), 26);
        Button* self = &full;
        full.onClick.addListener([self, label] {
            DisplayMode::setFullscreen(!DisplayMode::fullscreen());
            if (Text* text = UIBuilder::labelOf(*self)) text->setText(label());
        });
    }
    Button& save =
        UIBuilder::button(frame, "Save", RectTransformData::at(540, 400, 200, 70), "ui/button-green", "Save");
    GameObject* self = &frame.gameObject();
    save.onClick.addListener([&setting, &menu, self] {
        setting.save();
        menu.close(self);
    });
    // The cloud backup opens over the settings; its own Back returns to them.
    Button& cloud = UIBuilder::button(frame, "CloudBackup", RectTransformData::at(490, 500, 300, 70),
                                      "ui/button", "Cloud backup");
    GameObject* backup = &BackupScreenBuilder::build(frame).gameObject();
    cloud.onClick.addListener([backup] { backup->setActive(true); });
    return setting;
}
