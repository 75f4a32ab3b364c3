#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/data/GameConfig.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillSave.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIBuilder.h"
#include "play/hero/Hero.h"
#include "play/hero/HeroAnimationsControl.h"
#include "play/hero/HeroBuilder.h"
#include "play/run/LevelRun.h"
#include "support/PlayerSetup.h"
#include "support/TestEngine.h"
#include "ui/hud/UIHeroInfo.h"

// An empty level-like scene with a floor, the hero panel and a hero built the way the level scene
// builds it, without the level controller.
class HeroFixture : public ::testing::Test {
  protected:
    TestEngine t;
    Hero* hero = nullptr;
    UIHeroInfo* panel = nullptr;
    // The run the hero plays in, as the level controller would hand it over.
    std::shared_ptr<LevelRun> levelRun = std::make_shared<LevelRun>();
    LevelRun& run() { return *levelRun; }

    void SetUp() override {
        SceneManager::registerScene("HeroTest", [](Scene&) {});
        SceneManager::loadScene("HeroTest");
        Physics2D::install();
        PlayerPrefs::setInt("theFirstGamePlay", 1); // past the tutorial level
        AudioSettings::setSound(1.0f);
        setUpPlayer(player(), {{"hp", 1000}, {"atk", 50}, {"def", 30}});
        GameObject& floor = SceneManager::createObject("Floor");
        floor.setTag("platform");
        floor.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
        floor.addComponent<BoxCollider2D>(Vec3{200.0f, 1.0f, 0.0f});
    }

    // Call after setting the record and skills the test needs.
    Hero& build() {
        Canvas& canvas = UIBuilder::canvas("HUD");
        panel = &UIHeroInfo::build(canvas.gameObject());
        hero = &HeroBuilder::buildHero(nullptr, {0.0f, 0.0f, 0.0f}, levelRun);
        t.engine().stepFixed();
        return *hero;
    }

    PlayerData& player() { return *t.holder().playerData(); }
    SkillData& skills() { return *t.holder().skillData(); }
    void learn(const std::string& code, int level = 1) { skills().getASkill(code)->level = level; }
    const std::string& clip() const { return hero->animations()->state()->currentClip(); }
    // Plays the current clip's remaining frames (plus a frame) so its end events fire.
    void finishClip() {
        const SkeletonAnimation& s = *hero->animations()->state();
        t.advance(s.data()->find(s.currentClip())->length - s.currentTime() + 0.02f);
    }
};
