#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/data/GameConfig.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/holder/DataHolder.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/enemies/Enemy.h"
#include "play/enemies/EnemyFactory.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"
#include "play/run/LevelRun.h"
#include "support/TestEngine.h"

// A level without the level scene: a hero that only stands there (its object stays inactive, so none of
// its own start-up runs), a level controller with two doors, and enemies made from their kind resources.
class EnemiesFixture : public ::testing::Test {
  protected:
    TestEngine t;
    Hero* hero = nullptr;
    GameManager* gm = nullptr;
    GameObject* doorLeft = nullptr;
    GameObject* doorRight = nullptr;

    void SetUp() override {
        DataHolder::setDifficulty(0);
        GameObject& heroObj = SceneManager::createObject("Hero");
        heroObj.setActive(false);
        heroObj.setTag("hero");
        hero = &heroObj.addComponent<Hero>();
        hero->setHp(100000);
        hero->setDefence(0);
        GameObject& gmObj = SceneManager::createObject("GameManager");
        gmObj.setActive(false);
        gm = &gmObj.addComponent<GameManager>();
        hero->attachRun(gm->shareRun());
        doorLeft = &SceneManager::createObject("doorLeft");
        doorLeft->transform().setPosition({-10.0f, 0.0f, 0.0f});
        doorRight = &SceneManager::createObject("doorRight");
        doorRight->transform().setPosition({10.0f, 0.0f, 0.0f});
        GameManager::Parts wiring = gm->parts();
        wiring.doorLeft = doorLeft;
        wiring.doorRight = doorRight;
        gm->wire(wiring);
        gm->setTutorialDone(true);
    }

    // The run of this small level: the controller's, as in a level scene.
    LevelRun& run() { return gm->run(); }

    void placeHero(float x) { hero->gameObject().transform().setPosition({x, -0.3f, 0.0f}); }

    // Made, configured as the level controller does, and placed at x, but not started.
    Enemy& make(const std::string& code, float x, int level = 0, bool boss = false) {
        Enemy& e = EnemyFactory::create(code);
        const EnemyDefine* row = t.holder().enemiesDefine()->getEnemies(code);
        e.attachRun(gm->shareRun());
        e.joinLevel(hero, boss, row);
        if (row) e.setSpeed(row->speed);
        e.setLevel(level);
        e.gameObject().transform().setPosition({x, e.parts().groundY, 0.0f});
        e.gameObject().setActive(true);
        return e;
    }

    // Made and started the way a release does; the entry walk is cancelled so tests decide themselves.
    Enemy& spawn(const std::string& code, float x, int level = 0, bool boss = false) {
        Enemy& e = make(code, x, level, boss);
        e.resetObjStart();
        return e;
    }

    static const std::string& clip(const Enemy& e) { return e.animations()->skeleton()->currentClip(); }
};
