/*
 * Feeds pointer positions and presses into the input, runs frames, and compares the callbacks an
 * area makes with the expected lines. makeArea() wires the four callbacks to the fixture's log, so
 * take() reads them just as it reads trigger lines. The last test works on the input alone and
 * ends the frame by hand, a job the fixture otherwise gives to a hook on the draw stage.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "platform/input/Input.h"
#include "platform/input/PointerArea.h"

namespace {

class PointerAreaTest : public PlayFixture {
  protected:
    PointerArea& makeArea(PointerArea::Space space, PointerArea::Rect rect, Vec3 at = Vec3::zero()) {
        auto& area = make("area", at).addComponent<PointerArea>(space, rect);
        area.wire({.onPointerEnter = [this] { log.push_back("enter"); },
                   .onPointerOver = [this] { log.push_back("over"); },
                   .onPointerRelease = [this] { log.push_back("release"); },
                   .onPointerExit = [this] { log.push_back("exit"); }});
        return area;
    }
};

TEST_F(PointerAreaTest, EnterOverReleaseAndExitFollowThePress) {
    struct Feed {
        float x, y;
        bool pressed;
    };
    struct Frame {
        std::string what;
        std::vector<Feed> feeds; // set before the frame
        Lines expected;
    };
    const Feed in{150, 150, true}, inUp{150, 150, false}, out{400, 150, true}, outUp{400, 150, false};
    // One continuous story: each row starts from the state the row before left, so rows cannot be
    // moved or removed alone. Empty feeds keep the pointer as it was. A release is reported only
    // for a press that began inside, and two feeds in one row reach the area in the same frame.
    const std::vector<Frame> frames = {
        {"hover without a press", {{150, 150, false}}, {}},
        {"press inside", {in}, {"enter", "over"}},
        {"hold inside", {}, {"over"}},
        {"slide out", {out}, {"exit"}},
        {"slide back in", {in}, {"enter", "over"}},
        {"let go inside", {inUp}, {"release", "exit"}},
        {"press outside", {out}, {}},
        {"slide in", {in}, {"enter", "over"}},
        {"let go of a press begun outside", {inUp}, {"exit"}},
        {"press inside again", {in}, {"enter", "over"}},
        {"let go outside after sliding out", {outUp}, {"release", "exit"}},
        {"tap within one frame", {in, inUp}, {"enter", "over", "release", "exit"}},
        {"nothing after", {}, {}},
    };
    PointerArea& area = makeArea(PointerArea::Space::Canvas, {100, 100, 200, 100});
    engine.stepFixed(); // start
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        for (const Feed& feed : f.feeds)
            Input::setPointer(feed.x, feed.y, feed.pressed);
        engine.stepFixed();
        EXPECT_EQ(take(), f.expected);
    }
    EXPECT_FALSE(area.isPressedInside());
}

TEST_F(PointerAreaTest, WorldAreaFollowsItsObjectThroughTheCameraConversion) {
    Input::setPointerToWorld([](const Vec3& canvas) {
        return Vec3{canvas.x / 100.0f, canvas.y / 100.0f, 0};
    });
    PointerArea& area = makeArea(PointerArea::Space::World, {-0.5f, -0.5f, 1, 1}, {5, 0, 0});
    engine.stepFixed();
    // Converts to (5.2, 0.1), which is (0.2, 0.1) from the area's centre and so inside it.
    Input::setPointer(520, 10, true);
    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{"enter", "over"}));
    EXPECT_EQ(Input::pointerWorldPosition(), (Vec3{5.2f, 0.1f, 0}));

    // Hidden while pressed it forgets the press quietly; shown again under the finger it enters anew.
    area.gameObject().setActive(false);
    // The log is not read after this step, so an "exit" written on hiding would show up in the
    // next check.
    engine.stepFixed();
    area.gameObject().setActive(true);
    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{"enter", "over"}));

    Vec3 local = area.transform().localPosition();
    // The left edge is now at 6.5, beyond the pointer at 5.2, so the area must leave a pointer
    // that never moved.
    local.x = 7; // the area moves away from the finger
    area.transform().setLocalPosition(local);
    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{"exit"}));
    // Let go a frame after the exit, so there is nothing left to end, unlike moving out and
    // letting go in one feed.
    Input::setPointer(520, 10, false);
    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{}));
}

TEST(InputTest, PointerPressAndReleaseLastOneFrame) {
    Input::reset();
    Input::setPointer(3, 4, true);
    EXPECT_TRUE(Input::getPointer());
    EXPECT_TRUE(Input::getPointerDown());
    Input::endFrame();
    EXPECT_FALSE(Input::getPointerDown());
    // The press flag was cleared by endFrame(), and a pointer that is already down must not set it
    // again.
    Input::setPointer(5, 6, true);
    EXPECT_FALSE(Input::getPointerDown()) << "moving a held pointer is no new press";
    Input::setPointer(5, 6, false);
    EXPECT_TRUE(Input::getPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vec3{5, 6, 0}));
    Input::reset();
    EXPECT_FALSE(Input::getPointerUp());
    EXPECT_EQ(Input::pointerPosition(), Vec3::zero());
}

} // namespace
