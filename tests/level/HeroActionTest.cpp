#include "level/HeroFixture.h"

#include <vector>

#include "level/CameraFollow.h"

namespace {

using HeroCombo = HeroFixture;

TEST_F(HeroCombo, ChainOfPressesWithinTheTimeOutRunsTheWholeCombo) {
    Hero& h = build();
    const HeroAnimationsControl& a = *h.animations;
    const std::vector<std::string> expected = {a.punch1, a.punch2, a.punch1, a.punch3, a.punchCombo, a.punch1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        h.attack();
        EXPECT_EQ(clip(), expected[i]) << "press " << i;
        EXPECT_FALSE(Hero::heroCanAttack);
        h.attack(); // refused while the punch plays
        EXPECT_EQ(clip(), expected[i]);
        finishClip();
        EXPECT_TRUE(Hero::heroCanAttack);
        EXPECT_EQ(clip(), a.idle);
    }
}

TEST_F(HeroCombo, APauseOfTwoSecondsStartsOverAndTheFirstPressOpensWithPunch1) {
    Hero& h = build();
    const HeroAnimationsControl& a = *h.animations;
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
        h.attack();
        played.push_back(clip());
        finishClip();
    }
    EXPECT_EQ(played, (std::vector<std::string>{a.punch1, a.punch2, a.punch1}));
    t.advance(GameConfig::timeOutAttack);
    h.attack();
    EXPECT_EQ(clip(), a.punch1);
    EXPECT_EQ(h.countCombo, 0);
}

TEST_F(HeroCombo, HoldingAttackChainsPunchesAndThePunchLunges) {
    Hero& h = build();
    Hero::is_loopCombo = true;
    h.attack();
    finishClip();
    EXPECT_EQ(clip(), h.animations->punch2); // the "done" of punch1 pressed again
    t.advance(0.6f);
    Hero::is_loopCombo = false;
    EXPECT_GT(h.transform().position().x, 0.5f); // two lunges of 0.3
}

using HeroMoves = HeroFixture;

TEST_F(HeroMoves, JumpThenAttackInTheAirIsTheAirSpin) {
    Hero& h = build();
    h.jump();
    EXPECT_TRUE(Hero::jumping);
    EXPECT_FALSE(Hero::heroCanAttack);
    EXPECT_EQ(clip(), h.animations->jump);
    h.attack();
    EXPECT_FALSE(Hero::jumping);
    EXPECT_EQ(clip(), h.animations->sortRotation);
    finishClip();
    EXPECT_TRUE(Hero::heroCanAttack);
    EXPECT_EQ(clip(), h.animations->idle);
}

TEST_F(HeroMoves, LandingShowsTheLandingBoxAndHoldingJumpJumpsAgain) {
    Hero& h = build();
    h.jump();
    t.advance(0.62f);
    EXPECT_TRUE(h.animations->boxLand->activeSelf());
    t.advance(0.05f);
    EXPECT_FALSE(Hero::jumping);
    EXPECT_TRUE(Hero::heroCanAttack);
    Hero::jumpLoop = true;
    t.advance(0.2f); // the clip's end: held jump goes up again
    EXPECT_EQ(clip(), h.animations->jump);
    EXPECT_TRUE(Hero::jumping);
    EXPECT_FALSE(h.animations->boxLand->activeSelf()); // a short blow
}

TEST_F(HeroMoves, WalksAtItsSpeedButNoFurtherThanSixBeyondTheCamera) {
    GameObject& camObj = SceneManager::createObject("Camera");
    CameraFollow& cam = camObj.addComponent<CameraFollow>();
    cam.zoneLeft = 0.0f;
    cam.zoneRight = 4.0f;
    Hero& h = build();
    h.moveRight();
    EXPECT_EQ(clip(), h.animations->move);
    EXPECT_TRUE(h.animations->facingRight());
    t.advance(0.5f);
    EXPECT_NEAR(h.transform().position().x, 5.0f, 0.2f);
    t.advance(2.0f);
    EXPECT_FLOAT_EQ(h.transform().position().x, 10.0f);
    h.moveLeft();
    EXPECT_FALSE(h.animations->facingRight());
    t.advance(3.0f);
    EXPECT_FLOAT_EQ(h.transform().position().x, -6.0f);
    h.idle();
    EXPECT_EQ(h.arrow, 0);
    EXPECT_EQ(clip(), h.animations->idle);
    t.advance(0.5f);
    EXPECT_FLOAT_EQ(h.transform().position().x, -6.0f);
    EXPECT_NEAR(h.transform().position().y, 0.0f, 0.05f); // resting on the floor
}

TEST_F(HeroMoves, FacingLeftMirrorsTheAttackObjects) {
    Hero& h = build();
    h.moveLeft();
    h.idle();
    h.animations->boxFake->setActive(true);
    EXPECT_LT(h.animations->boxFake->getComponent<BoxCollider2D>()->worldShape().x, h.transform().position().x);
    h.moveRight();
    EXPECT_GT(h.animations->boxFake->getComponent<BoxCollider2D>()->worldShape().x, h.transform().position().x);
}

TEST_F(HeroMoves, ActionsRefusedWhilePausedOrDead) {
    Hero& h = build();
    GameSave::gamePasue = true;
    h.attack();
    h.jump();
    h.skill_rotation();
    h.PowerUp();
    EXPECT_EQ(clip(), "");
    EXPECT_FALSE(Hero::jumping);
    EXPECT_FALSE(h.is_powerUp);
    GameSave::gamePasue = false;
    h.isDie = true;
    h.attack();
    EXPECT_EQ(clip(), "");
}

} // namespace
