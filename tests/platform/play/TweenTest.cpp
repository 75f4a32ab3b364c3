/*
 * Checks tweens by running an engine through set stretches of time and comparing positions, values
 * and callback counts with hand-worked results. Apart from the curve test, each test makes objects
 * through the fixture, starts tweens on them and lets engine.advance carry them forward.
 * Completion callbacks write to locals captured by reference, so those locals have to outlive the
 * advances. Tween's static calls look across objects, so the exact active counts hold only if no
 * other tween is running.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tween.h"
#include "platform/core/Time.h"

namespace {

using TweenTest = PlayFixture;

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendTheirWay) {
    struct Case {
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    // The values come from the curves' formulas: InQuad at a quarter is 0.25 * 0.25 = 0.0625, and
    // OutQuad is 1 - 0.75 * 0.75 = 0.4375. OutBack passes its target before settling, hence 1.0877
    // halfway, so an eased value must not be assumed to stay within 0 and 1.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.5f},     {Ease::InQuad, 0.0625f, 0.25f},    {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f}, {Ease::OutBack, 0.8174f, 1.0877f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(evaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(evaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.25f), c.atQuarter, 1e-3f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-3f);
        EXPECT_NEAR(evaluateEase(c.ease, 2.0f), 1.0f, 1e-6f) << "progress past the end is the end";
    }
}

TEST_F(TweenTest, MovesAfterItsDelayFromWhereTheObjectThenIs) {
    GameObject& hero = make("hero", {1, 2, 0});
    int completed = 0;
    Tween::move(hero, {1.3f, 2, 0}, 0.2f).setDelay(0.3f).setEase(Ease::Linear).onComplete([&] {
        ++completed;
    });
    engine.advance(0.25f);
    EXPECT_EQ(hero.transform().position(), (Vec3{1, 2, 0}));

    // At 0.25 s the 0.3 s delay is still running. Moving the object now shows when the start point
    // is taken: from x = 0.9 the halfway point is 1.1, whereas a start remembered from the call
    // would give 1.15.
    Vec3 local = hero.transform().localPosition();
    local.x = 0.9f; // moved by someone else during the delay
    hero.transform().setLocalPosition(local);
    engine.advance(0.15f); // 0.1 s into the move
    EXPECT_NEAR(hero.transform().position().x, 0.9f + 0.4f * 0.5f, 1e-3f);
    EXPECT_TRUE(Tween::isTweening(hero));

    // This brings the total to 0.6 s, past the end at 0.5 s, so the overshoot must be cut off at
    // the target.
    engine.advance(0.2f);
    EXPECT_EQ(hero.transform().position(), (Vec3{1.3f, 2, 0})) << "ends exactly on the target";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::isTweening(hero));
    // More time after the end shows that the callback does not fire a second time.
    engine.advance(0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, WorldAndLocalTargetsUnderAParent) {
    GameObject& holder = make("holder", {10, 0, 0});
    GameObject& pet = make("pet", {0, 0, 0}, &holder);
    GameObject& knob = make("knob", {0, 0, 0}, &holder);
    Tween::move(pet, {12, 1, 0}, 0.5f);
    Tween::moveLocal(knob, {0.5f, 0, 0}, 0.5f);
    float value = 0.0f;
    Tween::value(holder, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
    engine.advance(0.5f);
    // The holder stands at x = 10, so this world target amounts to a local (2, 1, 0), while the
    // knob's target is local as given.
    EXPECT_EQ(pet.transform().position(), (Vec3{12, 1, 0}));
    EXPECT_EQ(knob.transform().localPosition(), (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, StopAllStopsOneObjectsTweensOrEveryTweenWithoutCallbacks) {
    GameObject& enemy = make("enemy");
    GameObject& other = make("other");
    int completed = 0;
    Tween::move(enemy, {5, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    Tween::move(enemy, {0, 5, 0}, 1.0f).setDelay(0.5f).onComplete([&] { ++completed; });
    Tween pushed = Tween::move(other, {-5, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    engine.advance(0.25f);
    const Vec3 stoppedAt = enemy.transform().position();

    // The second tween on enemy is still in its delay here. It has to be stopped too, or it would
    // start at 0.5 s and pull the object off stoppedAt.
    Tween::stopAll(enemy);
    engine.advance(2.0f);
    EXPECT_EQ(enemy.transform().position(), stoppedAt);
    EXPECT_EQ(other.transform().position(), (Vec3{-5, 0, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pushed.isActive());

    Tween::move(enemy, {5, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    Tween::move(other, {5, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    Tween spared = Tween::move(other, {0, 0, 0}, 1.0f);
    spared.kill();
    // Three were started and one killed, which leaves two; a killed tween leaves the count without
    // waiting for another advance.
    EXPECT_EQ(Tween::activeCount(), 2u);
    Tween::stopAllTweens();
    engine.advance(2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayChainAndStopTweensMidStage) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    Tween::move(a, {1, 0, 0}, 0.1f).onComplete([&] {
        Tween::stopAll(b); // b's tween comes later in the same stage
        Tween::move(a, {1, 1, 0}, 0.1f);
    });
    Tween::move(b, {0, 9, 0}, 0.1f).onComplete([&] { ADD_FAILURE() << "b was stopped"; });
    engine.advance(0.1f);
    // The tween chained in the callback has not moved the object yet: y is still 0 at the end of
    // the advance that started it.
    EXPECT_EQ(a.transform().position(), (Vec3{1, 0, 0}));
    engine.advance(0.15f);
    EXPECT_EQ(a.transform().position(), (Vec3{1, 1, 0}));
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsDroppedSafely) {
    GameObject& coin = make("coin");
    Tween kept = Tween::move(coin, {0, -1, 0}, 1.0f).onComplete([] { ADD_FAILURE() << "completed"; });
    engine.advance(0.2f);
    GameObject::destroy(coin);
    engine.advance(2.0f);
    EXPECT_FALSE(kept.isActive());
    // The handle outlives both the object and its tween. Calls through it must neither crash nor
    // bring the tween back, which the count below confirms.
    kept.setDelay(1.0f).setEase(Ease::InQuad).kill(); // still safe to touch
    EXPECT_EQ(Tween::activeCount(), 0u);
}

TEST_F(TweenTest, GameTimeTweensHoldWhilePausedRealTimeOnesRun) {
    GameObject& enemy = make("enemy");
    GameObject& panel = make("panel");
    Tween::move(enemy, {1, 0, 0}, 0.5f);
    Tween::moveLocal(panel, {0, 1, 0}, 0.5f).setUnscaled();
    Time::setTimeScale(0.0f);
    // Twice the tween's length in real time, so the unscaled one finishes while the scaled one has
    // seen no time pass.
    engine.advance(1.0f);
    EXPECT_EQ(enemy.transform().position(), Vec3::zero());
    EXPECT_EQ(panel.transform().localPosition(), (Vec3{0, 1, 0}));
}

} // namespace
