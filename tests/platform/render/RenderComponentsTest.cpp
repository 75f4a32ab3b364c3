// The engine's render components: the camera's view and shake, the drawing order, sprite boxes and a
// figure's facing and flash.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/HitFlash.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

// Gives each test its own engine, started without the game, so the scene holds just what the test
// creates.
class RenderComponentsTest : public ::testing::Test {
  protected:
    // Builds a sprite that is fit to be drawn: active, named, and with a box that has an area. A
    // test can then spoil one property through the returned reference and know that this alone
    // keeps the sprite out of the list.
    SpriteRenderer& sprite(const std::string& name, int order, float z, Vec3 size = {1, 1, 0}) {
        GameObject& obj = SceneManager::createObject(name);
        obj.transform().setLocalPosition({0.0f, 0.0f, z});
        auto& s = obj.addComponent<SpriteRenderer>();
        s.setSprite("icon/" + name);
        s.setSortingOrder(order);
        s.setBox(size);
        return s;
    }
    // Measures in the picture plane only; z is left out.
    static float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

    TestEngine t{TestEngine::Options{.startGame = false}};
};

TEST_F(RenderComponentsTest, TheCamerasShakeFadesOverItsTimeAndANewOneStartsAfresh) {
    GameObject& obj = SceneManager::createObject("View");
    obj.transform().setLocalPosition({3.0f, 1.0f, -10.0f});
    RenderCamera& cam = obj.addComponent<RenderCamera>();
    EXPECT_EQ(RenderCamera::current(), &cam);
    EXPECT_EQ(cam.viewPosition(), (Vec3{3.0f, 1.0f, -10.0f})) << "the object's point until the game sets one";
    cam.setViewPosition({5.0f, 2.0f, -10.0f});
    EXPECT_EQ(cam.seenFrom(), cam.viewPosition()) << "no shake, no offset";

    cam.shake(0.2f, 0.4f);
    EXPECT_FLOAT_EQ(cam.shakeStrength(), 0.2f);
    float last = cam.shakeStrength();
    bool moved = false;
    // The strength must drop on every step, so the loop has to stay within the shake's 0.4 s: once
    // spent, the strength rests at zero and could not fall further.
    for (int frame = 0; frame < 23; ++frame) {
        t.engine().stepFixed();
        EXPECT_LT(cam.shakeStrength(), last) << "frame " << frame;
        // The bound is the square root of two, rounded up: x and y may each reach the full
        // strength, so at 0.2 the offset can be about 0.283 long.
        EXPECT_LE(length(cam.shakeOffset()), cam.shakeStrength() * 1.4143f);
        // Gathered over all the frames, as the offset may pass close to zero on any single one.
        moved = moved || length(cam.shakeOffset()) > 0.01f;
        last = cam.shakeStrength();
    }
    EXPECT_TRUE(moved) << "the view never wobbled";
    t.advance(0.1f);
    EXPECT_EQ(cam.shakeStrength(), 0.0f);
    EXPECT_EQ(cam.seenFrom(), cam.viewPosition()) << "a spent shake leaves the view where it was";

    // A shake started over a weaker one replaces it; a stop ends it at once.
    cam.shake(0.05f, 1.0f);
    // Half of the 1 s shake is left, so the next call meets one that is still running.
    t.advance(0.5f);
    cam.shake(0.3f, 1.0f);
    EXPECT_FLOAT_EQ(cam.shakeStrength(), 0.3f);
    cam.stopShake();
    EXPECT_EQ(cam.shakeOffset(), Vec3::zero());

    // Paused, the picture holds: game time stands still.
    cam.shake(0.3f, 1.0f);
    // One step puts the shake under way before time stops, so the held offset is taken from a
    // running shake.
    t.engine().stepFixed();
    Time::setTimeScale(0.0f);
    const Vec3 held = cam.shakeOffset();
    t.advance(0.5f);
    EXPECT_EQ(cam.shakeOffset(), held);
    Time::setTimeScale(1.0f);

    GameObject::destroy(obj);
    // The camera is looked up only after a step, so the test does not settle whether it goes at
    // once or when the frame ends.
    t.engine().stepFixed();
    EXPECT_EQ(RenderCamera::current(), nullptr);
}

TEST_F(RenderComponentsTest, PicturesAreDrawnByOrderThenFarthestFirstAndOnlyWhenVisible) {
    // Created first and yet drawn last: the sorting order outranks both depth and the order of
    // creation.
    sprite("front", 5, 0.0f);
    sprite("far", 0, 3.0f);
    sprite("near", 0, -1.0f);
    // This sprite and the next tie on order and depth, so they keep the order in which they were
    // created.
    sprite("first", 0, 0.0f);
    sprite("second", 0, 0.0f);
    sprite("floor", -100, 0.0f);
    sprite("hiddenObject", 0, 0.0f).gameObject().setActive(false);
    sprite("disabled", 0, 0.0f).setEnabled(false);
    sprite("noBox", 0, 0.0f, Vec3::zero());
    sprite("clear", 0, 0.0f).setTint(Color::clear());
    sprite("unnamed", 0, 0.0f).setSprite("");

    std::vector<std::string> order;
    for (const SpriteRenderer* s : DrawList::ofLoadedScenes())
        order.push_back(s->gameObject().name());
    // Within order 0 the larger z is farther away and comes first: 3, then the two at 0, then -1.
    // Later pictures cover earlier ones.
    EXPECT_EQ(order, (std::vector<std::string>{"floor", "far", "first", "second", "near", "front"}));
}

TEST_F(RenderComponentsTest, ABoxFollowsItsObjectAndAFigureItsFacingAndFlash) {
    GameObject& root = SceneManager::createObject("Root");
    root.transform().setLocalPosition({2.0f, 1.0f, 0.0f});
    root.transform().setLocalScale({-2.0f, 2.0f, 1.0f});
    GameObject& child = SceneManager::createObject("Child", &root);
    auto& s = child.addComponent<SpriteRenderer>();
    s.setSprite("effect/blast");
    // The size comes first, then the centre. The root's scale of (-2, 2) and position (2, 1) put
    // the centre at 2 - 2 * 1 = 0 and 1 + 2 * 0.5 = 2. The size takes the scale without its sign,
    // so mirroring never makes it negative: 2 by 1.
    s.setBox({1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f});
    // Mirrored and doubled, as a collider on the same object would be.
    EXPECT_EQ(s.worldCentre(), (Vec3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(s.worldSize(), (Vec3{2.0f, 1.0f, 0.0f}));

    auto& f = child.addComponent<FigureRenderer>();
    f.setHeight(2.0f);
    EXPECT_EQ(f.height(), 2.0f);
    // The root is still mirrored by its negative x scale, yet the figure faces 1: facing follows
    // turns about y, not scale.
    EXPECT_EQ(f.facing(), 1.0f);
    root.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_EQ(f.facing(), -1.0f);
    child.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_EQ(f.facing(), 1.0f) << "two half turns face the way again";

    EXPECT_EQ(f.flash(), 0.0f);
    HitFlash& flash = root.addComponent<HitFlash>();
    flash.flash();
    EXPECT_FLOAT_EQ(f.flash(), 1.0f) << "a parent's flash whitens the figure";
    // The margin of 0.05 s carries the clock clearly past the end of the flash, so rounding in the
    // steps cannot leave a trace of it.
    t.advance(HitFlash::duration + 0.05f);
    EXPECT_EQ(f.flash(), 0.0f);
}

} // namespace
