/*
 * Passes showing and storing of the volumes to VolumeSliders, and does nothing without them.
 */
#include "ui/menu/Setting.h"

#include "ui/widgets/VolumeSliders.h"

void Setting::setUI() {
    if (parts_.volumes != nullptr) parts_.volumes->showStored();
}

void Setting::save() {
    if (parts_.volumes != nullptr) parts_.volumes->store();
}
