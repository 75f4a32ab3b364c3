#include "play/hero/FlyingBlast.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "play/hero/Hero.h"
#include "play/hero/HeroAnimationsControl.h"

namespace {
bool facesLeft(const Transform& t) {
    return std::fabs(t.localEulerAngles().y - 180.0f) < 1.0f;
}
} // namespace

void FlyingBlast::awake() {
    parent_ = transform().parent();
    posBefore_ = transform().localPosition();
    if (!parts_.hero) {
        if (Hero* h = SceneManager::findObjectOfType<Hero>(); h && h->animations())
            parts_.hero = &h->animations()->transform();
    }
}

void FlyingBlast::onEnable() {
    transform().setParent(nullptr, true);
    const bool left = parts_.hero && facesLeft(*parts_.hero);
    transform().setLocalEulerAngles({0.0f, left ? 180.0f : 0.0f, 0.0f});
    const float sx = std::fabs(transform().localScale().x);
    Vec3 scale = transform().localScale();
    scale.x = left ? -sx : sx;
    transform().setLocalScale(scale);
    invoke([this] { disableObj(); }, lifeTime);
}

// However it is hidden (its time is up, the hero died), it goes home, so the next showing starts at
// the hero again.
void FlyingBlast::onDisable() {
    returnToHolder();
}

void FlyingBlast::update() {
    Vec3 p = transform().localPosition();
    p.x += (facesLeft(transform()) ? -flySpeed : flySpeed) * Time::deltaTime();
    transform().setLocalPosition(p);
}

void FlyingBlast::disableObj() {
    gameObject().setActive(false);
    // A blast under a holder that is hidden by now is armed for the holder's next showing.
    if (parent_ && transform().parent() == parent_ && !parent_->gameObject().activeInHierarchy())
        gameObject().setActive(true);
}

void FlyingBlast::returnToHolder() {
    if (!parent_ || transform().parent() == parent_) return;
    if (gameObject().isDestroyed() || parent_->gameObject().isDestroyed()) return;
    transform().setParent(parent_, false);
    transform().setLocalPosition(posBefore_);
    transform().setLocalEulerAngles(Vec3::zero());
    Vec3 scale = transform().localScale();
    scale.x = std::fabs(scale.x);
    transform().setLocalScale(scale);
}
