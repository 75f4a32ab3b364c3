#include "play/enemies/Warlord.h"

#include "model/settings/AudioSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "play/run/LevelRun.h"

void Warlord::configure(EnemyParts& parts) {
    // Its own base damage is the authored one: its blows do not follow level or difficulty.
    authoredDamage_ = damage_;
    mesh_ = parts.figure()->getComponent<SpriteRenderer>();
    boxSkillCircle_ = parts.box("boxSkillCircle");
    box_ = parts.box("boxFake")->getComponent<BoxCollider2D>();
    if (box_) punchBox_ = box_->size();
    audioExplosive_ = parts.sound("audioExplosive");
    audioLaser_ = parts.sound("audioLaser");
    audioCircle_ = parts.sound("audioCircle");
    hit1_ = parts.sound("hit1");
    hit2_ = parts.sound("hit2");
}

void Warlord::control() {
    if (!beginControl()) return;
    const float d = distanceWithHero_;
    if (inAttackRange()) {
        attack();
    } else if (parts().distanceMax <= d && d < 4.0f) {
        rdAction_ = Random::range(0, 4);
        if (rdAction_ < 2)
            laser();
        else if (rdAction_ == 2)
            explosivePunch();
        else
            energyCircle();
    } else if (4.0f <= d && d < 7.0f) {
        rdAction_ = Random::range(0, 3);
        if (rdAction_ < 2)
            energyCircle();
        else
            standOffMove();
    } else {
        standOffMove();
    }
}

void Warlord::attack() {
    canGetHit_ = false;
    faceHero();
    ++count_;
    if (count_ > 2) {
        rdAction_ = Random::range(0, 3);
        if (rdAction_ < 2)
            explosivePunch();
        else
            laser();
        count_ = 0;
        return;
    }
    punchBase();
}

void Warlord::punchBase() {
    setRenderOrder(-100);
    damage_ = authoredDamage_;
    // A laser or explosion left the box_ wide; a punch reaches only its own length.
    if (box_) box_->setSize(punchBox_);
    playClip(&EnemiesAnimation::Parts::attack, false);
    playAudio(parts().audioAttack);
    playAudio(parts().audioAttack, 0.3f);
}

void Warlord::laser() {
    canGetHit_ = false;
    setRenderOrder(100);
    damage_ = 2 * authoredDamage_;
    playClip(&EnemiesAnimation::Parts::skill2, false);
    if (hero()) transform().setPosition({heroX(), parts().groundY, 0.0f});
    if (box_) box_->setSize(laserBox);
    for (float at : {0.7f, 1.0f, 1.3f, 1.6f})
        playAudio(audioLaser_, at);
}

void Warlord::explosivePunch() {
    setRenderOrder(100);
    damage_ = authoredDamage_ + authoredDamage_ / 2;
    playClip(&EnemiesAnimation::Parts::skill, false);
    if (box_) box_->setSize(explosiveBox);
    playAudio(audioExplosive_, 0.5f);
}

void Warlord::energyCircle() {
    canGetHit_ = false;
    setRenderOrder(100);
    damage_ = authoredDamage_;
    playClip(&EnemiesAnimation::Parts::skill3, false);
    startRoutine(circleRoutine());
}

Routine Warlord::circleRoutine() {
    co_await WaitForSeconds{0.8f};
    if (dead_) co_return;
    if (boxSkillCircle_) boxSkillCircle_->setActive(true);
    playAudio(audioCircle_);
    co_await WaitForSeconds{0.6f};
    if (boxSkillCircle_) boxSkillCircle_->setActive(false);
}

void Warlord::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || dead_) return;
    Enemy::hit(_damage);
    if (AudioSettings::sound() > 0.0f) playAudio(Random::range(0, 2) == 0 ? hit1_ : hit2_);
}

void Warlord::die() {
    Enemy::die();
    if (boxSkillCircle_) boxSkillCircle_->setActive(false);
}
