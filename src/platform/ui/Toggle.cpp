/*
 * Keeps a switch's state and its graphic's enabled flag in step; click checks usability, then goes
 * through setIsOn so that listeners hear the flip.
 */
#include "platform/ui/Toggle.h"

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.emit(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

bool Toggle::click() {
    if (!isUsable()) return false;
    setIsOn(!isOn_);
    return true;
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}
