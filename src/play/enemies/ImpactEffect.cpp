/*
 * Schedules its own object's destruction, after duration, whenever it is enabled.
 */
#include "play/enemies/ImpactEffect.h"

#include "platform/core/GameObject.h"

void ImpactEffect::onEnable() {
    GameObject* obj = &gameObject();
    invoke([obj] { GameObject::destroy(obj); }, duration);
}
