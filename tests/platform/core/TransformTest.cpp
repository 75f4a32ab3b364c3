/*
 * Checks how local positions and scales combine down a hierarchy, and what changing an object's
 * parent does to its position and to its hooks.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using Transforms = EngineFixture;
using Events = EngineFixture::Events;

TEST_F(Transforms, WorldPositionComposesParentPositionAndScale) {
    Transform& root = make("Root").transform();
    root.setLocalPosition({10, 0, 0});
    root.setLocalScale({2, 2, 1});
    Transform& mid = make("Mid", &root.gameObject()).transform();
    mid.setLocalPosition({1, 1, 0});
    mid.setLocalScale({0.5f, 1, 1});
    Transform& leaf = make("Leaf", &mid.gameObject()).transform();
    leaf.setLocalPosition({4, 1, 3});

    // Mid lies at 10 + 2*1 = 12 and 2*1 = 2. Its combined scale is (1, 2, 1), which puts the leaf
    // at 12 + 1*4 = 16, 2 + 2*1 = 4 and 3.
    EXPECT_EQ(mid.position(), (Vec3{12, 2, 0}));
    EXPECT_EQ(leaf.position(), (Vec3{16, 4, 3}));
    EXPECT_EQ(leaf.lossyScale(), (Vec3{1, 2, 1}));

    // This is mid's own world position, so the local one becomes zero.
    leaf.setPosition({12, 2, 0});
    EXPECT_EQ(leaf.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(root.find("Mid/Leaf"), &leaf);
    EXPECT_EQ(root.find("Mid/None"), nullptr);
    EXPECT_EQ(&leaf.root(), &root);
}

TEST_F(Transforms, ReparentingKeepsTheWorldPositionUnlessAskedAndFollowsTheParentsActivity) {
    GameObject& a = make("A");
    a.transform().setLocalPosition({5, 5, 0});
    a.transform().setLocalScale({2, 2, 2});
    GameObject& b = make("B");
    b.transform().setLocalPosition({7, 1, 0});

    b.transform().setParent(&a.transform());
    EXPECT_EQ(b.transform().position(), (Vec3{7, 1, 0}));
    // The parent's offset is taken off before dividing by its scale: (7 - 5) / 2 = 1 and (1 - 5) /
    // 2 = -2.
    EXPECT_EQ(b.transform().localPosition(), (Vec3{1, -2, 0}));
    EXPECT_EQ(a.transform().children(), (std::vector<Transform*>{&b.transform()}));

    // With false the local values stay, and without a parent they become the world position.
    b.transform().setParent(nullptr, false);
    EXPECT_EQ(b.transform().position(), (Vec3{1, -2, 0}));
    EXPECT_EQ(a.transform().childCount(), 0u);

    a.setActive(false);
    b.transform().setParent(&a.transform());
    b.addComponent<Probe>(log);
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(log.empty());
    // Leaving the inactive parent makes the object active, so the hooks held back so far run
    // inside this call.
    b.transform().setParent(nullptr);
    EXPECT_EQ(take(), (Events{"B.awake", "B.onEnable"}));
}

} // namespace
