/*
 * Hides its object showTime_ seconds after each showing, if that is positive, and re-activates
 * child blasts as it hides.
 */
#include "play/hero/HeroSkillEffect.h"

#include "platform/core/GameObject.h"
#include "play/hero/FlyingBlast.h"

void HeroSkillEffect::onEnable() {
    if (showTime_ > 0.0f) invoke([this] { gameObject().setActive(false); }, showTime_);
}

void HeroSkillEffect::onDisable() {
    for (Transform* child : transform().children())
        if (child->gameObject().getComponent<FlyingBlast>()) child->gameObject().setActive(true);
}
