#pragma once
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"

// Where every bone of a figure is at a moment of a clip: its keys blended linearly by time (before the
// first key the first holds, after the last the last, so a one-shot clip that has ended keeps its final
// pose). Positions are in figure heights from the feet, x forward and y up; angles in degrees,
// counter-clockwise from x.
class SkeletonPose {
  public:
    struct Bone {
        float x = 0.0f, y = 0.0f; // where the bone starts
        float angle = 0.0f;       // its direction
        float tipX = 0.0f, tipY = 0.0f;
        // What the pose changed against the rest pose: the turn about the bone's start, and that start's
        // rest place. A part drawn in the rest pose follows its bone by these.
        float turn = 0.0f;
        float restX = 0.0f, restY = 0.0f;
    };

    // The rest pose of the skeleton (every bone at its rest angle).
    static SkeletonPose rest(const SkeletonData& data);
    // An unknown clip, or one without keys, is the rest pose.
    static SkeletonPose of(const SkeletonData& data, const std::string& clip, float time);

    const std::vector<Bone>& bones() const { return bones_; }
    // Null when the skeleton has no such bone.
    const Bone* find(const SkeletonData& data, const std::string& name) const;
    float rootX() const { return rootX_; }
    float rootY() const { return rootY_; }

  private:
    static SkeletonPose build(const SkeletonData& data, const std::vector<float>& turns, float rootX,
                              float rootY);

    std::vector<Bone> bones_;
    float rootX_ = 0.0f, rootY_ = 0.0f;
};
