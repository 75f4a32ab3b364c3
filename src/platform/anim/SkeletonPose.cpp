/*
 * Turns a skeleton and a moment of a clip into placed bones by walking down from each parent. of()
 * picks or blends keys into one turn per bone and a root offset, build() chains the bones from
 * those, and a second build without turns supplies the rest values stored beside them. Bones keep
 * the order of the skeleton's own list, so one index serves both.
 */
#include "platform/anim/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
} // namespace

SkeletonPose SkeletonPose::build(const SkeletonData& data, const std::vector<float>& turns, float rootX,
                                 float rootY) {
    SkeletonPose pose;
    pose.rootX_ = rootX;
    pose.rootY_ = rootY;
    const auto& bones = data.bones();
    pose.bones_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonData::Bone& b = bones[i];
        Bone& out = pose.bones_[i];
        // Bones past the end of the list get no turn, which is how an empty list gives the rest
        // pose.
        const float turn = i < turns.size() ? turns[i] : 0.0f;
        if (b.parent < 0) {
            out.x = rootX + b.x;
            out.y = rootY + b.y;
            out.angle = b.angle + turn;
        } else {
            // Parents must come before their children in the list: a later parent would still hold
            // zeros here.
            const Bone& p = pose.bones_[static_cast<std::size_t>(b.parent)];
            if (b.placed) {
                // A placed bone's offset is in its parent's frame: under a parent at 90 degrees,
                // (1, 0) becomes (0, 1).
                const float a = p.angle * degToRad;
                out.x = p.x + b.x * std::cos(a) - b.y * std::sin(a);
                out.y = p.y + b.x * std::sin(a) + b.y * std::cos(a);
            } else {
                out.x = p.tipX;
                out.y = p.tipY;
            }
            // Angles add up along the chain, so a parent at 90, an own angle of -30 and a turn of
            // 10 give 70.
            out.angle = p.angle + b.angle + turn;
        }
        out.tipX = out.x + b.length * std::cos(out.angle * degToRad);
        out.tipY = out.y + b.length * std::sin(out.angle * degToRad);
    }
    return pose;
}

SkeletonPose SkeletonPose::rest(const SkeletonData& data) {
    SkeletonPose pose = build(data, {}, 0.0f, 0.0f);
    for (Bone& b : pose.bones_) {
        b.restX = b.x;
        b.restY = b.y;
    }
    return pose;
}

SkeletonPose SkeletonPose::of(const SkeletonData& data, const std::string& clip, float time) {
    const SkeletonData::Clip* c = data.find(clip);
    if (!c || c->keys.empty()) return rest(data);
    const auto& keys = c->keys;
    std::vector<float> turns;
    float rootX = 0.0f, rootY = 0.0f;
    // The last key at or before the time, blended towards the next one.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const SkeletonData::Key& k) { return t < k.time; });
    if (next == keys.begin() || next == keys.end()) {
        const SkeletonData::Key& k = next == keys.begin() ? keys.front() : keys.back();
        turns = k.turns;
        rootX = k.rootX;
        rootY = k.rootY;
    } else {
        const SkeletonData::Key& a = *(next - 1);
        const SkeletonData::Key& b = *next;
        const float span = b.time - a.time;
        // With keys at 1 and 3, time 1.5 gives u = 0.25.
        const float u = span > 0.0f ? std::clamp((time - a.time) / span, 0.0f, 1.0f) : 1.0f;
        turns.resize(a.turns.size());
        // The earlier key sets the count, so the later one needs at least as many turns.
        for (std::size_t i = 0; i < turns.size(); ++i)
            turns[i] = a.turns[i] + (b.turns[i] - a.turns[i]) * u;
        rootX = a.rootX + (b.rootX - a.rootX) * u;
        rootY = a.rootY + (b.rootY - a.rootY) * u;
    }
    SkeletonPose pose = build(data, turns, rootX, rootY);
    const SkeletonPose still = build(data, {}, 0.0f, 0.0f);
    for (std::size_t i = 0; i < pose.bones_.size(); ++i) {
        // A difference of summed angles, so it includes the ancestors' turns: a parent turned by
        // 20 and this bone by 10 give 30.
        pose.bones_[i].turn = pose.bones_[i].angle - still.bones_[i].angle;
        pose.bones_[i].restX = still.bones_[i].x;
        pose.bones_[i].restY = still.bones_[i].y;
    }
    return pose;
}

const SkeletonPose::Bone* SkeletonPose::find(const SkeletonData& data, const std::string& name) const {
    const int i = data.boneIndex(name);
    return i < 0 || static_cast<std::size_t>(i) >= bones_.size() ? nullptr
                                                                 : &bones_[static_cast<std::size_t>(i)];
}
