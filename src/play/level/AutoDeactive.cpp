/*
 * Deactivates its own object whenever deactive is called on it.
 */
#include "play/level/AutoDeactive.h"

#include "platform/core/GameObject.h"

void AutoDeactive::deactive() {
    gameObject().setActive(false);
}
