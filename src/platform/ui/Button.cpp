#include "platform/ui/Button.h"

bool Button::click() {
    if (!isUsable()) return false;
    // A listener may hide or destroy this button: nothing of it is touched after the call.
    onClick.emit();
    return true;
}
