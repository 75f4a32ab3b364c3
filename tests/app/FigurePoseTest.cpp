#include <string>

#include <gtest/gtest.h>

#include "app/frontend/FigurePose.h"

namespace {

using Kind = FigurePose::Kind;

TEST(FigurePoseTest, TheClipNameChoosesThePose) {
    const std::pair<const char*, Kind> cases[] = {
        {"idle", Kind::Idle},
        {"start", Kind::Idle},
        {"move", Kind::Walk},
        {"Walk_Left", Kind::Walk},
        {"attack", Kind::Attack},
        {"punch2", Kind::Attack},
        {"punchCombo", Kind::Attack},
        {"skill3", Kind::Attack},
        {"powerUp", Kind::Attack},
        {"sortRotation", Kind::Spin},
        {"longRotation", Kind::Spin},
        {"jump", Kind::Jump},
        {"hit", Kind::Hit},
        {"die", Kind::Die},
        {"dead", Kind::Die},
        {"fly", Kind::Fly},
        {"", Kind::Idle},
    };
    for (const auto& [clip, kind] : cases)
        EXPECT_EQ(FigurePose::kindOf(clip), kind) << clip;
}

TEST(FigurePoseTest, EachPoseMovesTheWayItsClipDoes) {
    // Walking: the legs swing opposite ways and change over half a stride later.
    const FigurePose a = FigurePose::of("move", 0.2f, 0.8f), b = FigurePose::of("move", 0.6f, 0.8f);
    EXPECT_GT(a.frontLeg, 20.0f);
    EXPECT_FLOAT_EQ(a.backLeg, -a.frontLeg);
    EXPECT_NEAR(b.frontLeg, -a.frontLeg, 0.5f);

    // An attack is out at full reach in its middle and back at its ends.
    EXPECT_FLOAT_EQ(FigurePose::of("attack", 0.0f, 1.0f).reach, 0.0f);
    EXPECT_FLOAT_EQ(FigurePose::of("attack", 0.6f, 1.0f).reach, 1.0f);
    EXPECT_GT(FigurePose::of("attack", 0.6f, 1.0f).frontArm, 60.0f);
    EXPECT_FLOAT_EQ(FigurePose::of("attack", 1.0f, 1.0f).reach, 0.0f);

    // A hit knocks the figure back, and it recovers by the clip's end.
    EXPECT_LT(FigurePose::of("hit", 0.0f, 0.4f).lean, -15.0f);
    EXPECT_LT(FigurePose::of("hit", 0.0f, 0.4f).shift, 0.0f);
    EXPECT_NEAR(FigurePose::of("hit", 0.4f, 0.4f).lean, 0.0f, 0.01f);

    // Dying topples the figure over and it stays down after the clip ends.
    EXPECT_FLOAT_EQ(FigurePose::of("die", 0.0f, 1.0f).fall, 0.0f);
    EXPECT_FLOAT_EQ(FigurePose::of("die", 0.6f, 1.0f).fall, 90.0f);
    EXPECT_FLOAT_EQ(FigurePose::of("dead", 5.0f, 1.0f).fall, 90.0f);

    // Idle only breathes.
    for (float t : {0.0f, 0.35f, 0.7f, 3.3f}) {
        const FigurePose idle = FigurePose::of("idle", t, 1.2f);
        EXPECT_LT(std::abs(idle.bob), 0.02f);
        EXPECT_FLOAT_EQ(idle.fall, 0.0f);
        EXPECT_FLOAT_EQ(idle.reach, 0.0f);
    }
}

} // namespace
