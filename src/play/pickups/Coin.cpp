/*
 * Throws a coin with a random worth and pays it into the level run when the hero touches it.
 * showCoin() switches back on what the last pickup switched off, so one object serves burst after
 * burst, and onTriggerEnter2D() switches it off again. collectable_ links the two: the throw sets
 * it and the pickup clears it, so a throw pays once at most.
 */
#include "play/pickups/Coin.h"

#include <cstdint>

#include "model/data/GameConfig.h"
#include "model/data/SafeMath.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sparks.h"
#include "platform/render/SpriteRenderer.h"
#include "play/run/LevelRun.h"
#include "play/world/NumberDisplay.h"

void Coin::showCoin(const Vec3& pos) {
    gameObject().setActive(true);
    collectable_ = true;
    // A pickup leaves the body frozen, and a frozen body would not answer the force added at the
    // end.
    if (parts_.rigid) {
        parts_.rigid->setConstraints(RigidbodyConstraints2D::None);
        parts_.rigid->setVelocity(Vec3::zero());
    }
    transform().setPosition(pos);
    if (parts_.box) parts_.box->setEnabled(true);
    if (parts_.animator) {
        parts_.animator->setEnabled(true);
        parts_.animator->play("coinAnimation");
    }
    if (parts_.sprite) parts_.sprite->setEnabled(true);
    if (parts_.eff) parts_.eff->setActive(false);
    if (parts_.txtCoin) parts_.txtCoin->gameObject().setActive(false);

    const int v = Random::range(run().minGetCoin(), run().maxGetCoin());
    // The bonus is a percentage cut down to whole gold: a draw of 7 with a base of 20 adds 140 /
    // 100 = 1 and makes 8. The product is taken in 64 bits so that it cannot overflow an int.
    value_ = addClamped(v, static_cast<int64_t>(v) * GameConfig::addGoldDropBase() / 100);
    const int fx = Random::range(-100, 100);
    const int fy = Random::range(300, 500);
    if (parts_.rigid) parts_.rigid->addForce({static_cast<float>(fx), static_cast<float>(fy), 0.0f});
}

void Coin::onTriggerEnter2D(Collider2D& other) {
    if (!collectable_ || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    if (parts_.rigid) {
        parts_.rigid->setVelocity(Vec3::zero());
        parts_.rigid->setAngularVelocity(0.0f);
        parts_.rigid->setConstraints(RigidbodyConstraints2D::FreezeAll);
    }
    // The throw lets the body turn, so it is set upright again for the effect and the number that
    // hang on it.
    transform().setLocalEulerAngles(Vec3::zero());
    if (parts_.animator) parts_.animator->setEnabled(false);
    if (parts_.sprite) parts_.sprite->setEnabled(false);
    if (parts_.box) parts_.box->setEnabled(false);
    collectable_ = false;
    Sparks::pickedUp(transform().position(), {1.0f, 0.85f, 0.25f, 1});
    if (parts_.eff) parts_.eff->setActive(true);
    if (parts_.txtCoin) {
        parts_.txtCoin->setNumberGold(value_);
        parts_.txtCoin->show();
    }
    run().addCoin(value_);
    if (parts_.audio && AudioSettings::sound() > 0.0f) {
        parts_.audio->setVolume(AudioSettings::sound());
        parts_.audio->play();
    }
}
