/*
 * Lays out the cloud backup screen under a given parent, with its status panel, and attaches the
 * BackupData component that runs it. The widgets are created first, then handed over together
 * through wire(), and the screen is returned hidden.
 */
#include "ui/backup/BackupScreenBuilder.h"

#include "platform/core/GameObject.h"
#include "ui/backup/BackupData.h"

namespace {
using TD = RectTransformData;
}

// The returned component sits on the screen's own game object, so a caller can reach that object
// through it to show the screen.
BackupData& BackupScreenBuilder::build(UIBuilder::Parent parent) {
    RectTransform& screen = UIBuilder::panel(parent, "Backup", TD::stretch());
    // The backdrop catches presses meant for the settings under it.
    UIBuilder::image(screen, "Backdrop", TD::stretch(), "ui/screen-back", Color{0.08f, 0.08f, 0.12f, 1});
    UIBuilder::text(screen, "Title", TD::at(440, 10, 400, 56), "Cloud backup", 36);
    UIBuilder::text(screen, "Info", TD::at(140, 110, 1000, 90),
                    "Keep your progress safe on the server, or bring it back to this device.\n"
                    "Loading replaces your gold, ruby, level and equipment with the saved ones.",
                    24);
    BackupData::Parts parts;
    parts.saveBtn = &UIBuilder::button(screen, "SaveToCloud", TD::at(340, 240, 280, 80), "ui/button-green",
                                       "Save to cloud", 28);
    parts.loadBtn = &UIBuilder::button(screen, "LoadFromCloud", TD::at(660, 240, 280, 80), "ui/button",
                                       "Load from cloud", 28);
    // Created empty; BackupData::onEnable writes the server into it.
    parts.serverTxt =
        &UIBuilder::text(screen, "Server", TD::at(140, 560, 1000, 40), "", 20, Color{0.6f, 0.6f, 0.7f, 1});
    Button& close = UIBuilder::button(screen, "Close", TD::at(20, 10, 140, 56), "ui/button-back", "Back");

    RectTransform& holder = UIBuilder::panel(screen, "StatusHolder", TD::stretch());
    UIBuilder::image(holder, "Dimmer", TD::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& box = UIBuilder::panel(holder, "Panel", TD::centered(620, 300));
    UIBuilder::image(box, "Frame", TD::stretch(), "ui/popup-frame", Color{0.15f, 0.15f, 0.2f, 1});
    // The whole holder is switched on and off, so the dimmer and the box appear and vanish
    // together.
    parts.statusHolder = &holder.gameObject();
    parts.status = &UIBuilder::text(box, "Status", TD::centeredAt(310, 100, 560, 100), "", 30);
    // OK sits at 310, the middle of the 620 wide box. Try again and Cancel sit 110 to either side,
    // at 200 and 420, which leaves 40 between two buttons 180 wide. OK overlaps both, so it must
    // not be shown together with them; showDone and showFailed each hide the other set.
    parts.okBtn = &UIBuilder::button(box, "OK", TD::centeredAt(310, 240, 180, 60), "ui/button", "OK", 26);
    parts.tryAgain = &UIBuilder::button(box, "TryAgain", TD::centeredAt(200, 240, 180, 60), "ui/button-green",
                                        "Try again", 26);
    parts.cancel =
        &UIBuilder::button(box, "Cancel", TD::centeredAt(420, 240, 180, 60), "ui/button", "Cancel", 26);

    BackupData& backup = screen.gameObject().addComponent<BackupData>();
    backup.wire(parts);
    // The listener outlives this function, so it captures a pointer to the game object by value
    // and no local variable by reference.
    GameObject* self = &screen.gameObject();
    close.onClick.addListener([self] { self->setActive(false); });
    self->setActive(false);
    return backup;
}
