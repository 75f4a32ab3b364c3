/*
 * Drives the hero's actions and movement directly and checks the clip, the action gate and the
 * body after each step. An action closes the gate, and the end of its clip or the landing opens it
 * again, so the tests either play the clip out or step the flight to touchdown before asking for
 * the next action. Jumps are followed one fixed frame at a time by a shared helper, because the
 * landing blow and a held jump's new take-off fall on the same frame. Other cases cover a held
 * button, a pause, death and a second hero built after the first.
 */
#include "level/HeroFixture.h"

#include <algorithm>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/world/CameraFollow.h"

namespace {

using HeroCombo = HeroFixture;

TEST_F(HeroCombo, ChainOfPressesWithinTheTimeOutRunsTheWholeCombo) {
    Hero& h = build();
    const HeroAnimationsControl::Clips& a = h.animations()->clips();
    // One round of the combo is five presses, and the sixth opens it again with punch1. Note that
    // punch1 also stands third, so the clip name alone does not tell the step.
    const std::vector<std::string> expected = {a.punch1, a.punch2,     a.punch1,
                                               a.punch3, a.punchCombo, a.punch1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        h.attack();
        EXPECT_EQ(clip(), expected[i]) << "press " << i;
        EXPECT_FALSE(h.canAttack());
        h.attack(); // refused while the punch plays
        EXPECT_EQ(clip(), expected[i]);
        // Playing the clip out fires its end event, which is what opens the gate for the next
        // press.
        finishClip();
        EXPECT_TRUE(h.canAttack());
        EXPECT_EQ(clip(), a.idle);
    }
}

TEST_F(HeroCombo, APauseOfTwoSecondsStartsOverAndTheFirstPressOpensWithPunch1) {
    Hero& h = build();
    const HeroAnimationsControl::Clips& a = h.animations()->clips();
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
        h.attack();
        played.push_back(clip());
        finishClip();
    }
    EXPECT_EQ(played, (std::vector<std::string>{a.punch1, a.punch2, a.punch1}));
    // After three presses the next in the chain would be punch3, so getting punch1 shows that the
    // pause reset the chain and not that it happened to come round.
    t.advance(GameConfig::timeOutAttack());
    h.attack();
    EXPECT_EQ(clip(), a.punch1);
    EXPECT_EQ(h.countCombo(), 0);
}

TEST_F(HeroCombo, HoldingAttackChainsPunchesAndThePunchLunges) {
    Hero& h = build();
    // Holding only marks the button as down; the first punch still needs the press that follows.
    h.holdAttack(true);
    h.attack();
    finishClip();
    EXPECT_EQ(clip(), h.animations()->clips().punch2); // the "done" of punch1 pressed again
    t.advance(0.6f);
    h.holdAttack(false);
    // The bound sits a little under the 0.6 that two lunges add up to, and above what a single one
    // could reach.
    EXPECT_GT(h.transform().position().x, 0.5f); // two lunges of 0.3
}

using HeroMoves = HeroFixture;

// Fixed frames until the jump in progress lands: the landing blow starts, or the hero is no longer in
// the air without one.
struct Flight {
    int frames = 0;              // to the frame of touchdown
    float apex = 0.0f;           // highest feet
    bool blowOnTheFloor = false; // the landing blow came, and on a frame the body rested on the floor
};

// Stops at the frame where the landing blow switches on, and does not wait for the hero to be out
// of the air: with jump held the hero has already taken off again by then. If the hero comes down
// without a blow, the second exit ends the flight and blowOnTheFloor stays false.
Flight flyUntilLanded(TestEngine& t, Hero& h) {
    Flight out;
    const GameObject& blow = *h.animations()->parts().boxLand;
    const Rigidbody2D& body = *h.gameObject().getComponent<Rigidbody2D>();
    bool before = blow.activeSelf();
    // At 60 fixed frames a second this allows ten seconds, after which the flight is reported as a
    // failure.
    for (int guard = 0; guard < 600; ++guard) {
        t.engine().stepFixed();
        ++out.frames;
        out.apex = std::max(out.apex, h.transform().position().y);
        const bool now = blow.activeSelf();
        // Only the change from off to on counts, as the blow of an earlier landing may still be
        // showing when the flight starts.
        if (now && !before) {
            out.blowOnTheFloor = body.isGrounded();
            return out;
        }
        before = now;
        if (!h.inAir()) return out;
    }
    ADD_FAILURE() << "the jump never landed";
    return out;
}

Rigidbody2D& bodyOf(Hero& h) {
    return *h.gameObject().getComponent<Rigidbody2D>();
}

TEST_F(HeroMoves, AJumpRisesUnderGravityAndLandsBackOnTheFloor) {
    Hero& h = build();
    // The victory's slow motion stretches the flight, never its height.
    for (const float timeScale : {1.0f, 0.5f}) {
        SCOPED_TRACE(timeScale);
        Time::setTimeScale(timeScale);
        h.jump();
        EXPECT_TRUE(h.jumping());
        EXPECT_FALSE(h.canAttack());
        EXPECT_EQ(clip(), h.animations()->clips().jump);
        const Flight flight = flyUntilLanded(t, h);
        EXPECT_GT(flight.apex, Hero::jumpHeight * 0.9f);
        EXPECT_LT(flight.apex, Hero::jumpHeight * 1.1f);
        // Frames are turned into game time: at half speed the flight takes twice the frames, and
        // the product with the time scale comes out the same.
        EXPECT_NEAR(static_cast<float>(flight.frames) * timeScale / 60.0f, Hero::jumpTime, 0.05f);
        EXPECT_TRUE(flight.blowOnTheFloor);
        EXPECT_NEAR(h.transform().position().y, 0.0f, 0.01f) << "back on the floor's top";
        EXPECT_FALSE(h.inAir());
        EXPECT_FALSE(h.jumping());
        EXPECT_TRUE(h.canAttack());
        EXPECT_EQ(clip(), h.animations()->clips().idle);
        t.advance(0.3f);
    }
}

TEST_F(HeroMoves, PausedInTheAirTheHeroHangsThereUntilTheGameGoesOn) {
    Hero& h = build();
    h.jump();
    t.advance(0.2f);
    const float y = h.transform().position().y;
    // Makes sure the hero is well off the floor before the pause, or hanging still would prove
    // nothing.
    ASSERT_GT(y, 0.5f);
    Time::setTimeScale(0.0f);
    // The clock runs for a second, but at a time scale of zero neither gravity nor the upward
    // speed moves the body.
    t.advance(1.0f);
    EXPECT_FLOAT_EQ(h.transform().position().y, y);
    EXPECT_TRUE(h.inAir());
    Time::setTimeScale(1.0f);
    EXPECT_TRUE(flyUntilLanded(t, h).blowOnTheFloor);
}

TEST_F(HeroMoves, AttackInTheAirSpinsOnceAlongTheSameArc) {
    Hero& h = build();
    h.jump();
    t.advance(0.1f);
    const float rising = h.transform().position().y;
    h.attack();
    EXPECT_FALSE(h.jumping());
    EXPECT_EQ(clip(), h.animations()->clips().sortRotation);
    t.advance(0.1f);
    EXPECT_GT(h.transform().position().y, rising) << "the spin goes on up the arc";
    EXPECT_TRUE(h.animations()->parts().boxRotation->activeSelf());
    // Pressed again in the air: the same spin goes on, nothing restarts.
    const float spun = h.animations()->state()->currentTime();
    h.attack();
    EXPECT_EQ(clip(), h.animations()->clips().sortRotation);
    EXPECT_FLOAT_EQ(h.animations()->state()->currentTime(), spun);

    const Flight rest = flyUntilLanded(t, h);
    // The 0.2 is the two advances of 0.1 made before the counting began. The total must match a
    // plain jump, so the spin neither shortens nor lengthens the flight.
    EXPECT_NEAR(0.2f + static_cast<float>(rest.frames) / 60.0f, Hero::jumpTime, 0.05f) << "no shortcut down";
    EXPECT_TRUE(rest.blowOnTheFloor);
    EXPECT_FALSE(h.animations()->parts().boxRotation->activeSelf());
    EXPECT_TRUE(h.canAttack());
    EXPECT_EQ(clip(), h.animations()->clips().idle);
}

TEST_F(HeroMoves, NoJumpInMidAirAndAHeldJumpGoesAgainOnlyAfterLanding) {
    Hero& h = build();
    h.jump();
    t.advance(0.15f);
    h.holdJump(true);
    // The upward speed is the witness: a second jump would set it anew, so an unchanged value
    // shows that the press did nothing.
    const float speed = bodyOf(h).velocity().y;
    h.jump();
    EXPECT_FLOAT_EQ(bodyOf(h).velocity().y, speed);
    // Even with the action gate open (as after the air spin's end), the air gives no second jump.
    h.onClipDone();
    ASSERT_TRUE(h.canAttack());
    h.jump();
    EXPECT_FLOAT_EQ(bodyOf(h).velocity().y, speed);

    // This apex is the highest point of the remaining flight, and it must stay that of a single
    // jump.
    const Flight first = flyUntilLanded(t, h);
    EXPECT_TRUE(first.blowOnTheFloor);
    EXPECT_LT(first.apex, Hero::jumpHeight * 1.1f);
    // Held: off again from the touchdown frame.
    EXPECT_TRUE(h.inAir());
    EXPECT_TRUE(h.jumping());
    EXPECT_EQ(clip(), h.animations()->clips().jump);
    // Let go during the second flight, so that landing is the last one and the hero stays down.
    h.holdJump(false);
    EXPECT_TRUE(flyUntilLanded(t, h).blowOnTheFloor);
    t.advance(0.5f);
    EXPECT_FALSE(h.inAir());
    EXPECT_NEAR(h.transform().position().y, 0.0f, 0.01f);
}

// The action and the held buttons belong to one hero: the next level's starts clean, and what the last one
// was still doing (a clip ending, a button let go) no longer reaches it.
TEST_F(HeroMoves, ANewHeroStartsCleanWhateverTheLastOneWasLeftDoing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*leave)(Hero&);
    };
    const std::vector<Case> cases = {
        {"in the air, jump held",
         [](Hero& h) {
             h.holdJump(true);
             h.jump();
         }},
        {"walking into a held combo",
         [](Hero& h) {
             h.moveRight();
             h.holdAttack(true);
             h.attack();
         }},
        {"in the long spin", [](Hero& h) { h.skillRotation(); }},
        {"dead",
         [](Hero& h) {
             Random::forceNext({50});
             h.hit(100000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero& last = build();
        c.leave(last);
        // Confirms that the last hero really was left busy, or a clean start for the next one
        // would show nothing.
        ASSERT_FALSE(last.canAttack());

        Hero& next = build();
        EXPECT_EQ(next.action(), Hero::Action::Ready);
        EXPECT_TRUE(next.checkAction());
        EXPECT_TRUE(next.animationDone());
        EXPECT_FALSE(next.jumpHeld());
        EXPECT_FALSE(next.attackHeld());
        EXPECT_FALSE(next.moveHeld());
        EXPECT_EQ(next.arrow(), 0);

        // The new hero is put in mid-punch first, so that a stray end event from the old one would
        // be seen opening its gate.
        next.attack();
        ASSERT_EQ(next.action(), Hero::Action::Punching);
        last.animations()->onAnimationEvent(HeroAnimationsControl::animationDone);
        last.holdAttack(false);
        EXPECT_EQ(next.action(), Hero::Action::Punching) << "the last hero's clip ended, not this one's";
        EXPECT_FALSE(next.checkAction());
        GameObject::destroy(last.gameObject());
        GameObject::destroy(next.gameObject());
        t.engine().stepFixed();
    }
}

// With the camera zone from 0 to 4 and six units allowed beyond it, the hero may walk from -6 to
// 10. At a speed of 10 half a second gives 5, while two more seconds would reach 25 and are cut
// off at 10. Three seconds back to the left would end at -20 and stop at -6.
TEST_F(HeroMoves, WalksAtItsSpeedButNoFurtherThanSixBeyondTheCamera) {
    GameObject& camObj = SceneManager::createObject("Camera");
    CameraFollow& cam = camObj.addComponent<CameraFollow>();
    cam.setZoneLeft(0.0f);
    cam.setZoneRight(4.0f);
    Hero& h = build();
    h.moveRight();
    EXPECT_EQ(clip(), h.animations()->clips().move);
    EXPECT_TRUE(h.animations()->facingRight());
    t.advance(0.5f);
    EXPECT_NEAR(h.transform().position().x, 5.0f, 0.2f);
    t.advance(2.0f);
    EXPECT_FLOAT_EQ(h.transform().position().x, 10.0f);
    h.moveLeft();
    EXPECT_FALSE(h.animations()->facingRight());
    t.advance(3.0f);
    EXPECT_FLOAT_EQ(h.transform().position().x, -6.0f);
    h.idle();
    EXPECT_EQ(h.arrow(), 0);
    EXPECT_EQ(clip(), h.animations()->clips().idle);
    t.advance(0.5f);
    EXPECT_FLOAT_EQ(h.transform().position().x, -6.0f);
    EXPECT_NEAR(h.transform().position().y, 0.0f, 0.05f); // resting on the floor
}

TEST_F(HeroMoves, FacingLeftMirrorsTheAttackObjects) {
    Hero& h = build();
    h.moveLeft();
    // Standing still keeps the side last faced, so the attack object is still checked as facing
    // left.
    h.idle();
    GameObject& punch = *h.animations()->parts().boxFake;
    // Switched on by hand, so the mirroring is tested without playing a punch.
    punch.setActive(true);
    EXPECT_LT(punch.getComponent<BoxCollider2D>()->worldShape().x, h.transform().position().x);
    h.moveRight();
    EXPECT_GT(punch.getComponent<BoxCollider2D>()->worldShape().x, h.transform().position().x);
}

TEST_F(HeroMoves, ActionsRefusedWhilePausedOrDead) {
    Hero& h = build();
    run().setGamePaused(true);
    h.attack();
    h.jump();
    h.skillRotation();
    h.powerUp();
    // No clip has been started on this hero, so an empty name shows that none of the four calls
    // got through.
    EXPECT_EQ(clip(), "");
    EXPECT_FALSE(h.jumping());
    EXPECT_FALSE(h.poweredUp());
    run().setGamePaused(false);
    h.die();
    h.attack();
    h.jump();
    EXPECT_EQ(clip(), h.animations()->clips().dead);
    EXPECT_FALSE(h.inAir());
}

} // namespace
