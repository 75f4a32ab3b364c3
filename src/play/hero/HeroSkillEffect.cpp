#include "play/hero/HeroSkillEffect.h"

#include "play/hero/FlyingBlast.h"
#include "platform/core/GameObject.h"

void HeroSkillEffect::onEnable() {
    if (showTime > 0.0f) invoke([this] { gameObject().setActive(false); }, showTime);
}

void HeroSkillEffect::onDisable() {
    for (Transform* child : transform().children())
        if (child->gameObject().getComponent<FlyingBlast>()) child->gameObject().setActive(true);
}
