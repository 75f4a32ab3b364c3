// Bone poses: the skeleton and keys of a figure file, refused when broken, blended by clip time; and
// every figure the game ships poses every clip.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/core/Resources.h"

namespace {

// A leg: a hip on the root, a thigh hanging down from it, a shin below the thigh.
const char* legFigure = R"({
  "skeleton": { "bones": [
    { "name": "shin", "parent": "thigh", "length": 0.25, "angle": 0 },
    { "name": "hip", "length": 0, "angle": 90, "x": 0, "y": 0.5 },
    { "name": "thigh", "parent": "hip", "length": 0.25, "angle": 180 } ] },
  "clips": {
    "kick": { "length": 1.0, "events": [ { "time": 0.5, "name": "box_enable" } ], "keys": [
      { "time": 1.0, "bones": { "thigh": 90 }, "root": [0.2, 0] },
      { "time": 0.0, "bones": { "thigh": 0, "shin": 0 } } ] },
    "idle": { "length": 2.0 }
  }
})";

SkeletonData leg() {
    return SkeletonData::fromJson(nlohmann::ordered_json::parse(legFigure), "leg.json");
}

TEST(SkeletonDataTest, ReadsBonesParentsFirstAndKeysByTime) {
    const SkeletonData data = leg();
    ASSERT_EQ(data.bones().size(), 3u);
    EXPECT_EQ(data.bones()[0].name, "hip");
    const int thigh = data.boneIndex("thigh"), shin = data.boneIndex("shin");
    EXPECT_LT(data.bones()[thigh].parent, thigh);
    EXPECT_EQ(data.bones()[shin].parent, thigh);
    const SkeletonData::Clip* kick = data.find("kick");
    ASSERT_NE(kick, nullptr);
    ASSERT_EQ(kick->keys.size(), 2u);
    EXPECT_EQ(kick->keys[0].time, 0.0f);
    EXPECT_EQ(kick->keys[1].turns[thigh], 90.0f);
    EXPECT_EQ(kick->keys[1].turns[shin], 0.0f) << "a bone a key leaves out is at rest";
    EXPECT_TRUE(data.find("idle")->keys.empty());
    // A file of timing only still reads.
    const SkeletonData plain = SkeletonData::fromJson(
        nlohmann::ordered_json::parse(R"({"clips": {"idle": {"length": 1}}})"), "plain.json");
    EXPECT_TRUE(plain.bones().empty());
}

TEST(SkeletonDataTest, BrokenBonesAndKeysNameTheFileAndTheMember) {
    struct Case {
        const char* text;
        const char* member; // in the message
    };
    const Case cases[] = {
        {R"({"skeleton": [], "clips": {}})", "member skeleton is not an object"},
        {R"({"skeleton": {"bones": [{"name": "a", "parent": "z", "length": 1, "angle": 0}]}, "clips": {}})",
         "skeleton.bones[0].parent names no bone 'z'"},
        {R"({"skeleton": {"bones": [{"name": "a", "parent": "b", "length": 1, "angle": 0},
                                    {"name": "b", "parent": "a", "length": 1, "angle": 0}]}, "clips": {}})",
         "makes a cycle"},
        {R"({"skeleton": {"bones": [{"name": "a", "parent": "a", "length": 1, "angle": 0}]}, "clips": {}})",
         "makes a cycle"},
        {R"({"skeleton": {"bones": [{"name": "a", "length": 1, "angle": 0},
                                    {"name": "a", "length": 1, "angle": 0}]}, "clips": {}})",
         "skeleton.bones[1].name repeats"},
        {R"({"skeleton": {"bones": [{"name": "a", "length": "1", "angle": 0}]}, "clips": {}})",
         "skeleton.bones[0].length is not a number"},
        {R"({"skeleton": {"bones": [{"name": "a", "length": 1}]}, "clips": {}})",
         "skeleton.bones[0].angle is missing"},
        {R"({"skeleton": {"bones": [{"name": "a", "length": 1, "angle": 0}]},
             "clips": {"hit": {"length": 0.5, "keys": [{"time": 0.6}]}}})",
         "clips.hit.keys[0].time must lie between 0 and the clip's length"},
        {R"({"skeleton": {"bones": [{"name": "a", "length": 1, "angle": 0}]},
             "clips": {"hit": {"length": 0.5, "keys": [{"time": 0, "bones": {"a": "up"}}]}}})",
         "clips.hit.keys[0].bones.a is not a number"},
        {R"({"skeleton": {"bones": [{"name": "a", "length": 1, "angle": 0}]},
             "clips": {"hit": {"length": 0.5, "keys": [{"time": 0, "bones": {"b": 1}}]}}})",
         "clips.hit.keys[0].bones.b names no bone"},
        {R"({"skeleton": {"bones": [{"name": "a", "length": 1, "angle": 0}]},
             "clips": {"hit": {"length": 0.5, "keys": [{"time": 0, "root": [1]}]}}})",
         "clips.hit.keys[0].root is not two numbers"},
        {R"({"clips": {"hit": {"length": 0.5, "keys": [{"time": 0}]}}})", "clips.hit.keys needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            SkeletonData::fromJson(nlohmann::ordered_json::parse(c.text), "figure.json");
            ADD_FAILURE() << "read";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("figure.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.member), std::string::npos) << what;
        }
    }
}

TEST(SkeletonPoseTest, KeysBlendLinearlyAndTheLastOneHolds) {
    const SkeletonData data = leg();
    const int thigh = data.boneIndex("thigh"), shin = data.boneIndex("shin");
    struct Case {
        float time;
        float thighAngle; // world degrees
        float rootX;
    };
    const Case cases[] = {
        {-1.0f, 270.0f, 0.0f}, // before the first key: the first
        {0.0f, 270.0f, 0.0f},  {0.5f, 315.0f, 0.1f},
        {1.0f, 360.0f, 0.2f},  {9.0f, 360.0f, 0.2f}, // a one-shot clip that has ended holds its last key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const SkeletonPose pose = SkeletonPose::of(data, "kick", c.time);
        const SkeletonPose::Bone& t = pose.bones()[thigh];
        EXPECT_NEAR(t.angle, c.thighAngle, 1e-3f);
        EXPECT_NEAR(t.turn, c.thighAngle - 270.0f, 1e-3f);
        EXPECT_NEAR(pose.rootX(), c.rootX, 1e-5f);
        // The shin follows its parent: it starts at the thigh's tip and points the same way.
        const SkeletonPose::Bone& s = pose.bones()[shin];
        EXPECT_NEAR(s.x, t.tipX, 1e-5f);
        EXPECT_NEAR(s.y, t.tipY, 1e-5f);
        EXPECT_NEAR(s.angle, t.angle, 1e-3f);
    }
    // Kicked out level at the end: the foot is half a height in front of the hip, at its height.
    const SkeletonPose end = SkeletonPose::of(data, "kick", 1.0f);
    EXPECT_NEAR(end.bones()[shin].tipX, 0.2f + 0.5f, 1e-4f);
    EXPECT_NEAR(end.bones()[shin].tipY, 0.5f, 1e-4f);
    EXPECT_NEAR(end.bones()[shin].restY, 0.25f, 1e-4f);
    // A clip without keys, or none at all, stands at rest.
    for (const char* clip : {"idle", "nothing"}) {
        const SkeletonPose rest = SkeletonPose::of(data, clip, 0.3f);
        EXPECT_NEAR(rest.bones()[shin].tipY, 0.0f, 1e-4f) << clip;
        EXPECT_NEAR(rest.bones()[shin].turn, 0.0f, 1e-4f) << clip;
    }
}

// What the game ships: every figure has a skeleton and poses every one of its clips, from its start to
// its end, without leaving the ground far behind.
TEST(SkeletonPoseTest, EveryFigurePosesEveryClip) {
    int figures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::root() / "animations")) {
        if (entry.path().extension() != ".json") continue;
        const std::string figure = entry.path().stem().string();
        SCOPED_TRACE(figure);
        const auto data = SkeletonData::load(figure);
        ++figures;
        EXPECT_GE(data->bones().size(), 6u);
        for (const auto& [name, clip] : data->clips()) {
            SCOPED_TRACE(name);
            ASSERT_GE(clip.keys.size(), 2u);
            EXPECT_EQ(clip.keys.front().time, 0.0f);
            EXPECT_NEAR(clip.keys.back().time, clip.length, 1e-4f);
            for (float u : {0.0f, 0.33f, 0.5f, 1.0f}) {
                const SkeletonPose pose = SkeletonPose::of(*data, name, u * clip.length);
                for (const SkeletonPose::Bone& b : pose.bones()) {
                    EXPECT_TRUE(std::isfinite(b.tipX) && std::isfinite(b.tipY));
                    EXPECT_GT(b.tipY, -0.12f) << "below the ground";
                    EXPECT_LT(b.tipY, 2.5f);
                }
            }
        }
    }
    EXPECT_EQ(figures, 19);
}

} // namespace
