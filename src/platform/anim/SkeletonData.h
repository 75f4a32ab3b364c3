#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The authored clips of one figure (assets/animations/<figure>.json):
//   { "skeleton": { "bones": [ { "name": "pelvis", "length": 0, "angle": 90, "x": 0, "y": 0.46 },
//                              { "name": "torso", "parent": "pelvis", "length": 0.3, "angle": 0 } ] },
//     "clips": { "attack": { "length": 0.8, "events": [ { "time": 0.3, "name": "box_enable" } ],
//                            "keys": [ { "time": 0.3, "bones": { "torso": -12 }, "root": [0.05, 0] } ] } } }
// `length` is in seconds and above 0; `events` may be left out; each event's time lies in [0, length].
// The skeleton and the keys are optional (a figure without them has timing only). Lengths and positions
// are in figure heights, x forward and y up from the feet; angles in degrees, counter-clockwise, 0 along
// the parent bone (along x for a bone without a parent). A bone without "x"/"y" starts at its parent's
// tip. A key's angles turn bones from their rest angle (a bone a key leaves out is at rest then); "root"
// moves the whole figure.
class SkeletonData {
  public:
    struct Event {
        float time = 0.0f;
        std::string name;
    };
    struct Bone {
        std::string name;
        int parent = -1; // index into bones(), always before this bone; -1: on the figure's root
        float length = 0.0f;
        float angle = 0.0f; // rest angle
        float x = 0.0f, y = 0.0f;
        bool placed = false; // x/y given; otherwise at the parent's tip
    };
    struct Key {
        float time = 0.0f;
        std::vector<float> turns; // per bone, degrees from rest
        float rootX = 0.0f, rootY = 0.0f;
    };
    struct Clip {
        float length = 0.0f;
        std::vector<Event> events; // by time; equal times keep their authored order
        std::vector<Key> keys;     // by time
    };

    // Read once per file and shared; a missing or broken file is a ContentError naming the file and
    // the member.
    static std::shared_ptr<const SkeletonData> load(const std::string& figure);
    // `source` names the content in error messages.
    static SkeletonData fromJson(const nlohmann::ordered_json& content, const std::string& source);
    // Forgets what load read (tests that rewrite a file).
    static void clearCache();

    const std::string& source() const { return source_; }
    const Clip* find(const std::string& clip) const;
    const std::map<std::string, Clip>& clips() const { return clips_; }
    // Parents before children.
    const std::vector<Bone>& bones() const { return bones_; }
    // -1 when there is no such bone.
    int boneIndex(const std::string& name) const;

  private:
    void readSkeleton(const nlohmann::ordered_json& skeleton);
    void readKeys(const nlohmann::ordered_json& keys, const std::string& at, Clip& clip) const;

    std::string source_;
    std::map<std::string, Clip> clips_;
    std::vector<Bone> bones_;
};
