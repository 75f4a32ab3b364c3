/*
 * Makes the settings screen in two steps: build() creates the frame and its Setting component, and
 * fill() adds the widgets when the frame is first shown. The sliders and their value texts go to a
 * VolumeSliders component, which is handed on to Setting; Save calls Setting and then closes the
 * frame through the menu. The full-screen switch talks to DisplayMode directly. Key bindings and
 * cloud backup are panels inside the same frame, made hidden and activated by their buttons.
 */
#include "ui/builders/SettingScreenBuilder.h"

#include <string>

#include "platform/core/BuildOnShow.h"
#include "platform/core/GameObject.h"
#include "platform/input/DisplayMode.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Text.h"
#include "ui/backup/BackupData.h"
#include "ui/backup/BackupScreenBuilder.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/Setting.h"
#include "ui/widgets/KeysPanel.h"
#include "ui/widgets/VolumeSliders.h"

namespace {

using TD = RectTransformData;

// The keyboard's keys, over the settings like the cloud backup; its Back returns to them.
GameObject& buildKeys(RectTransform& parent) {
    RectTransform& screen = UIBuilder::panel(parent, "Keys", TD::stretch());
    // The backdrop catches presses meant for the settings under it.
    UIBuilder::image(screen, "Backdrop", TD::stretch(), "ui/screen-back", Color{0.08f, 0.08f, 0.12f, 1});
    UIBuilder::text(screen, "Title", TD::at(440, 10, 400, 56), "Keys", 36);
    UIBuilder::text(screen, "Info", TD::at(240, 58, 800, 36),
                    "Click an action, then press its new key. Escape cancels.", 24,
                    Color{0.8f, 0.8f, 0.85f, 1});
    KeysPanel::Parts parts;
    // Rows are 44 high and 50 apart, so nine fit above the Defaults button at 560: the ninth runs
    // from 500 to 544, while a tenth would start at 550 and reach into the button.
    float y = 100;
    for (const KeyBindings::Action& action : KeyBindings::actions()) {
        Button& row = UIBuilder::button(screen, std::string("Key_") + action.name, TD::at(390, y, 500, 44),
                                        "ui/button", "", 24);
        // Neither text of a row takes presses, so a click on the words still reaches the row's
        // button.
        UIBuilder::text(row, "Action", TD::at(24, 0, 240, 44), action.label, 26, Color::white(),
                        Text::Alignment::MiddleLeft)
            .setRaycastTarget(false);
        Text& key = UIBuilder::text(row, "Key", TD::at(260, 0, 216, 44), "", 26, Color::white(),
                                    Text::Alignment::MiddleRight);
        key.setRaycastTarget(false);
        // The action's name identifies the row for KeysPanel; its label is only what the player
        // reads.
        parts.rows.push_back({action.name, &row, &key});
        y += 50;
    }
    parts.defaults =
        &UIBuilder::button(screen, "Defaults", TD::at(540, 560, 200, 60), "ui/button", "Defaults");
    parts.close = &UIBuilder::button(screen, "Close", TD::at(20, 10, 140, 56), "ui/button-back", "Back");
    // The parts are moved out here, so every row and button has to be in them by now.
    screen.gameObject().addComponent<KeysPanel>().wire(std::move(parts));
    screen.gameObject().setActive(false);
    return screen.gameObject();
}

} // namespace

Setting& SettingScreenBuilder::build(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "Setting", "Settings", menu);
    // Its widgets are made on the first opening: the stored volumes apply without them.
    BuildOnShow::add(frame.gameObject(),
                     [&frame, &menu] { fill(frame, *frame.gameObject().getComponent<Setting>(), menu); });
    // The callback above looks Setting up when it runs, not when it is registered, so adding the
    // component afterwards is fine. It must be on the frame before the first showing, as the
    // result of getComponent is dereferenced unchecked.
    return frame.gameObject().addComponent<Setting>();
}

// Meant to run once per frame: a second run would add another set of widgets and another
// VolumeSliders.
void SettingScreenBuilder::fill(RectTransform& frame, Setting& setting, MainMenu& menu) {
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
        // Reads the current mode at each call. In a window it gives "Full screen: Off"; after a
        // click that takes effect it gives "Full screen: On".
        auto label = [] { return std::string("Full screen: ") + (DisplayMode::fullscreen() ? "On" : "Off"); };
        Button& full = UIBuilder::button(frame, "FullScreen", RectTransformData::at(510, 325, 260, 56),
                                         "ui/button", label(), 26);
        Button* self = &full;
        full.onClick.addListener([self, label] {
            DisplayMode::setFullscreen(!DisplayMode::fullscreen());
            // The text is made from what DisplayMode reports after the change, not by flipping the
            // old words, so the two cannot drift apart.
            if (Text* text = UIBuilder::labelOf(*self)) text->setText(label());
        });
    }
    Button& save =
        UIBuilder::button(frame, "Save", RectTransformData::at(540, 400, 200, 70), "ui/button-green", "Save");
    GameObject* self = &frame.gameObject();
    // The volumes are saved before the screen closes. The listener holds references to setting and
    // menu, so both must live as long as the button.
    save.onClick.addListener([&setting, &menu, self] {
        setting.save();
        menu.close(self);
    });
    // The cloud backup opens over the settings; its own Back returns to them.
    Button& cloud = UIBuilder::button(frame, "CloudBackup", RectTransformData::at(330, 500, 300, 70),
                                      "ui/button", "Cloud backup");
    GameObject* backup = &BackupScreenBuilder::build(frame).gameObject();
    cloud.onClick.addListener([backup] { backup->setActive(true); });
    Button& keysBtn =
        UIBuilder::button(frame, "KeysButton", RectTransformData::at(650, 500, 300, 70), "ui/button", "Keys");
    // As the last child made here, the keys panel is drawn over the other widgets of the frame.
    GameObject* keys = &buildKeys(frame);
    keysBtn.onClick.addListener([keys] { keys->setActive(true); });
}
