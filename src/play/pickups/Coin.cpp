#include "play/pickups/Coin.h"

#include <cstdint>

#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "model/data/SafeMath.h"
#include "play/world/NumberDisplay.h"
#include "play/world/WorldSprite.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

void Coin::showCoin(const Vec3& pos) {
    gameObject().setActive(true);
    cantGetCoin = true;
    if (rigid) {
        rigid->constraints = RigidbodyConstraints2D::None;
        rigid->velocity = Vec3::zero();
    }
    transform().setPosition(pos);
    if (box) box->setEnabled(true);
    if (_animator) {
        _animator->setEnabled(true);
        _animator->play("coinAnimation");
    }
    if (_sprite) _sprite->setEnabled(true);
    if (eff) eff->setActive(false);
    if (txtCoin) txtCoin->gameObject().setActive(false);

    const int v = Random::range(run().minGetCoin(), run().maxGetCoin());
    getCoin = addClamped(v, static_cast<int64_t>(v) * GameConfig::addGoldDropBase / 100);
    const int fx = Random::range(-100, 100);
    const int fy = Random::range(300, 500);
    if (rigid) rigid->addForce({static_cast<float>(fx), static_cast<float>(fy), 0.0f});
}

void Coin::onTriggerEnter2D(Collider2D& other) {
    if (!cantGetCoin || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    if (rigid) {
        rigid->velocity = Vec3::zero();
        rigid->angularVelocity = 0.0f;
        rigid->constraints = RigidbodyConstraints2D::FreezeAll;
    }
    transform().localEulerAngles = Vec3::zero();
    if (_animator) _animator->setEnabled(false);
    if (_sprite) _sprite->setEnabled(false);
    if (box) box->setEnabled(false);
    cantGetCoin = false;
    if (eff) eff->setActive(true);
    if (txtCoin) {
        txtCoin->setNumberGold(getCoin);
        txtCoin->show();
    }
    run().addCoin(getCoin);
    if (_audio && GameConfig::soundVolume > 0.0f) {
        _audio->setVolume(GameConfig::soundVolume);
        _audio->play();
    }
}
