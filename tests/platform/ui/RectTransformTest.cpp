/*
 * Checks how layout data becomes rectangles, first as a plain calculation against one parent, then
 * through live objects where parents, scales and canvases combine. The origin is the top left
 * corner and y grows downwards, so an anchor y of 0 means the top edge. The rectangle of a nested
 * object is worked out from its ancestors, so a change to a popup shows in its children on the
 * next query.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"

namespace {

// The anchors cut a box out of the parent, sizeDelta is added to the box size, and the pivot point
// of the result is placed at the same fraction of the box plus anchoredPosition. For "centered",
// the parent centre (300, 150) plus (5, -5) gives (305, 145), and taking off half of 100 by 50
// gives the corner (255, 120).
TEST(RectLayout, ResolvesAnchorsPivotAndSizeInsideAParent) {
    const Rect parent{100, 50, 400, 200};
    struct Case {
        std::string name;
        RectTransformData layout;
        Rect expected;
    };
    RectTransformData custom;
    custom.anchorMin = {0.5f, 0.0f};
    custom.anchorMax = {1.0f, 1.0f};
    custom.pivot = {1.0f, 0.0f};
    custom.anchoredPosition = {-10, 20};
    custom.sizeDelta = {-20, -40};
    // Stretch margins run left, top, right, bottom: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 =
    // 140 high. Where margins exceed the parent, 400 - 600 is held at width 0 and the rectangle
    // stays at the middle, x 300.
    const std::vector<Case> cases = {
        {"at", RectTransformData::at(10, 20, 30, 40), {110, 70, 30, 40}},
        {"stretch", RectTransformData::stretch(), parent},
        {"stretch with margins", RectTransformData::stretch(10, 20, 30, 40), {110, 70, 360, 140}},
        {"centered", RectTransformData::centered(100, 50, {5, -5}), {255, 120, 100, 50}},
        {"top-right corner", RectTransformData::anchored({1, 0}, {60, 30}), {440, 50, 60, 30}},
        {"bottom-left corner", RectTransformData::anchored({0, 1}, {60, 30}, {8, -8}), {108, 212, 60, 30}},
        // Box x 300..500, y 50..250; size (180, 160); pivot (1, 0) at (490, 70).
        {"stretched half with pivot", custom, {310, 70, 180, 160}},
        {"margins wider than the parent", RectTransformData::stretch(300, 0, 300, 0), {300, 50, 0, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(c.layout.resolve(parent), c.expected);
    }
}

using RectTransforms = UIFixture;

TEST_F(RectTransforms, AbsoluteRectGoesThroughEveryParentAndScale) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    // A root canvas is the reference canvas whatever layout it carries.
    canvas.gameObject().addComponent<RectTransform>(RectTransformData::at(5, 5, 10, 10));
    expectRect(RectTransform::rectOf(canvas.gameObject()), {0, 0, 1280, 720});

    RectTransform& popup = UIBuilder::panel(canvas, "Popup", RectTransformData::centered(600, 400));
    Image& header = UIBuilder::image(popup, "Header", RectTransformData::stretch(0, 0, 0, 340), "ui/header");
    // An object without a RectTransform fills its parent.
    GameObject& group = SceneManager::createObject("Group", &header.gameObject());
    // Anchored to the top right corner of the group, whose right edge is 940: 940 - 10 - 40 = 890,
    // and 160 + 10 = 170.
    Button& close = UIBuilder::button(group, "Close",
                                      RectTransformData::anchored({1, 0}, {40, 40}, {-10, 10}), "icon/close");

    expectRect(popup.rect(), {340, 160, 600, 400});
    expectRect(header.rect(), {340, 160, 600, 60});
    expectRect(RectTransform::rectOf(group), header.rect());
    expectRect(RectTransform::rectOf(close.gameObject()), {890, 170, 40, 40});

    // Opening animation at half size: the popup shrinks about its centre, and its children with it.
    popup.transform().setLocalScale({0.5f, 0.5f, 1});
    expectRect(popup.rect(), {490, 260, 300, 200});
    expectRect(header.rect(), {490, 260, 300, 30});
    expectRect(RectTransform::rectOf(close.gameObject()), {765, 265, 20, 20});
    EXPECT_EQ(RectTransform::canvasScaleOf(group), (Vec2{0.5f, 0.5f}));

    // Moving the popup moves everything in it.
    popup.transform().setLocalScale({1, 1, 1});
    popup.setAnchoredPosition({-340, 0});
    expectRect(RectTransform::rectOf(close.gameObject()), {550, 170, 40, 40});
}

// Only a root canvas takes the reference size. This one has a parent, so its margins of 10 apply
// inside the panel.
TEST_F(RectTransforms, NestedCanvasIsLaidOutLikeAnyChild) {
    Canvas& root = UIBuilder::canvas("Canvas");
    RectTransform& panel = UIBuilder::panel(root, "Panel", RectTransformData::at(100, 100, 200, 100));
    Canvas& lifted = UIBuilder::canvas("Lifted", 5, &panel.gameObject());
    lifted.gameObject().addComponent<RectTransform>(RectTransformData::stretch(10, 10, 10, 10));
    expectRect(RectTransform::rectOf(lifted.gameObject()), {110, 110, 180, 80});
}

} // namespace
