/*
 * Turns a figure's JSON into checked clips and bones, and shares loaded figures through a cache
 * keyed by path. The skeleton is read before the clips, because each key is sized and indexed by
 * the finished bone list. A failed check throws a ContentError, so no half-read figure is returned
 * or cached.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <functional>

#include "platform/core/Resources.h"

namespace {
// Built on first use and then shared by load and clearCache.
std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
    return loaded;
}

// Takes the dotted path of the member, such as clips.attack.length. Because it never returns,
// callers can use the checked value right after the test without an else.
[[noreturn]] void fail(const std::string& source, const std::string& member, const std::string& why) {
    throw ContentError(source + ": member " + member + " " + why);
}

// A missing member gives the fallback unless it is required; one that is present with the wrong
// type fails even when optional.
float number(const nlohmann::ordered_json& body, const char* name, const std::string& source,
             const std::string& at, bool required, float fallback = 0.0f) {
    const auto it = body.find(name);
    if (it == body.end()) {
        if (required) fail(source, at + "." + name, "is missing");
        return fallback;
    }
    if (!it->is_number()) fail(source, at + "." + name, "is not a number");
    return it->get<float>();
}
} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& figure) {
    const std::string name = "animations/" + figure;
    const std::string path = Resources::pathOf(name).string();
    auto& loaded = cache();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    // Parsing comes before the emplace, so a file that throws leaves no entry and is read again on
    // the next call.
    auto data = std::make_shared<const SkeletonData>(fromJson(Resources::loadJson(name), path));
    loaded.emplace(path, data);
    return data;
}

// Figures still held elsewhere stay alive through their shared pointers; a later load builds a new
// object beside them.
void SkeletonData::clearCache() {
    cache().clear();
}

SkeletonData SkeletonData::fromJson(const nlohmann::ordered_json& content, const std::string& source) {
    SkeletonData data;
    data.source_ = source;
    if (!content.is_object()) throw ContentError(source + ": not a JSON object");
    // Must come before the clips: readKeys refuses keys while bones_ is empty.
    if (const auto skeleton = content.find("skeleton"); skeleton != content.end())
        data.readSkeleton(*skeleton);
    const auto clips = content.find("clips");
    if (clips == content.end()) fail(source, "clips", "is missing");
    if (!clips->is_object()) fail(source, "clips", "is not an object");
    for (const auto& [name, body] : clips->items()) {
        const std::string at = "clips." + name;
        if (!body.is_object()) fail(source, at, "is not an object");
        Clip clip;
        const auto length = body.find("length");
        if (length == body.end()) fail(source, at + ".length", "is missing");
        if (!length->is_number()) fail(source, at + ".length", "is not a number");
        clip.length = length->get<float>();
        // SkeletonAnimation takes this length off the frame's time at each loop, so a length of 0
        // would make no progress.
        if (!(clip.length > 0.0f)) fail(source, at + ".length", "must be above 0");
        if (const auto events = body.find("events"); events != body.end()) {
            if (!events->is_array()) fail(source, at + ".events", "is not an array");
            for (std::size_t i = 0; i < events->size(); ++i) {
                const auto& e = (*events)[i];
                const std::string eventAt = at + ".events[" + std::to_string(i) + "]";
                if (!e.is_object()) fail(source, eventAt, "is not an object");
                const auto time = e.find("time");
                const auto eventName = e.find("name");
                if (time == e.end() || !time->is_number()) fail(source, eventAt + ".time", "is not a number");
                if (eventName == e.end() || !eventName->is_string() || eventName->get<std::string>().empty())
                    fail(source, eventAt + ".name", "is not a non-empty text");
                // Time and clip length are both floats by now, so an event authored exactly at the
                // end compares equal and is accepted.
                Event event{time->get<float>(), eventName->get<std::string>()};
                // An event past the end would never fire.
                if (event.time < 0.0f || event.time > clip.length)
                    fail(source, eventAt + ".time", "must lie between 0 and the clip's length");
                clip.events.push_back(std::move(event));
            }
        }
        // Playback walks the events with a single forward index, so they must be in time order
        // whatever order the file has.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
        // clip.length is already set here, and readKeys needs it to check the key times.
        if (const auto keys = body.find("keys"); keys != body.end()) data.readKeys(*keys, at + ".keys", clip);
        data.clips_.emplace(name, std::move(clip));
    }
    return data;
}

// Works in two passes, because a bone may be listed before its parent: the first reads and checks
// each bone, the second appends them to bones_ in parent-first order.
void SkeletonData::readSkeleton(const nlohmann::ordered_json& skeleton) {
    const std::string& source = source_;
    if (!skeleton.is_object()) fail(source, "skeleton", "is not an object");
    const auto list = skeleton.find("bones");
    if (list == skeleton.end()) fail(source, "skeleton.bones", "is missing");
    if (!list->is_array()) fail(source, "skeleton.bones", "is not an array");
    // Holds the parent as a name until the bones have their final indices.
    struct Read {
        Bone bone;
        std::string parent;
    };
    std::vector<Read> read;
    std::map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& b = (*list)[i];
        const std::string at = "skeleton.bones[" + std::to_string(i) + "]";
        if (!b.is_object()) fail(source, at, "is not an object");
        Read r;
        const auto name = b.find("name");
        if (name == b.end() || !name->is_string() || name->get<std::string>().empty())
            fail(source, at + ".name", "is not a non-empty text");
        r.bone.name = name->get<std::string>();
        // Parents and keys refer to bones by name, so a repeated name would be ambiguous.
        if (byName.contains(r.bone.name))
            fail(source, at + ".name", "repeats the bone '" + r.bone.name + "'");
        if (const auto parent = b.find("parent"); parent != b.end()) {
            if (!parent->is_string()) fail(source, at + ".parent", "is not a text");
            r.parent = parent->get<std::string>();
        }
        r.bone.length = number(b, "length", source, at, true);
        if (r.bone.length < 0.0f) fail(source, at + ".length", "must not be below 0");
        r.bone.angle = number(b, "angle", source, at, true);
        // Giving either coordinate counts as placed, and the other one is then 0: a bone with only
        // y = 0.46 sits at (0, 0.46), not at its parent's tip.
        r.bone.placed = b.contains("x") || b.contains("y");
        r.bone.x = number(b, "x", source, at, false);
        r.bone.y = number(b, "y", source, at, false);
        // This is the position in the file, not the index in bones_, which is settled only by the
        // second pass.
        byName.emplace(r.bone.name, i);
        read.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < read.size(); ++i)
        if (!read[i].parent.empty() && !byName.contains(read[i].parent))
            fail(source, "skeleton.bones[" + std::to_string(i) + "].parent",
                 "names no bone '" + read[i].parent + "'");
    // Parents first, so a pose is one walk down the list.
    std::vector<int> state(read.size(), 0); // 0 not seen, 1 on the current chain, 2 placed
    // Maps a bone's position in the file to its index in bones_; -1 until it is placed.
    std::vector<int> index(read.size(), -1);
    // Places the parent chain first, then the bone itself. If the file lists hand (parent arm) and
    // then arm, place(0) marks hand, recurses to put arm at index 0, and then appends hand at
    // index 1 with parent 0.
    const std::function<void(std::size_t)> place = [&](std::size_t i) {
        if (state[i] == 2) return;
        // Meeting a bone that is still on the chain means its parents lead back to it, as when a
        // names b and b names a, or a bone names itself. Without this test the recursion would not
        // end.
        if (state[i] == 1)
            fail(source, "skeleton.bones[" + std::to_string(i) + "].parent",
                 "makes a cycle through '" + read[i].bone.name + "'");
        state[i] = 1;
        Bone bone = read[i].bone;
        if (!read[i].parent.empty()) {
            const std::size_t p = byName.at(read[i].parent);
            // index[p] is valid only after this call.
            place(p);
            bone.parent = index[p];
        }
        state[i] = 2;
        index[i] = static_cast<int>(bones_.size());
        bones_.push_back(std::move(bone));
    };
    // Bones already placed as someone's parent return at once, so each is appended a single time.
    for (std::size_t i = 0; i < read.size(); ++i)
        place(i);
}

// Fills clip.keys only; the bones must be complete and clip.length set before the call.
void SkeletonData::readKeys(const nlohmann::ordered_json& keys, const std::string& at, Clip& clip) const {
    const std::string& source = source_;
    if (!keys.is_array()) fail(source, at, "is not an array");
    // Applies to an empty keys array too.
    if (bones_.empty()) fail(source, at, "needs the figure's skeleton");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        const std::string keyAt = at + "[" + std::to_string(i) + "]";
        if (!k.is_object()) fail(source, keyAt, "is not an object");
        Key key;
        key.time = number(k, "time", source, keyAt, true);
        // A key past the end would never be reached.
        if (key.time < 0.0f || key.time > clip.length)
            fail(source, keyAt + ".time", "must lie between 0 and the clip's length");
        // One slot for each bone, in the order of bones_, so a bone the key does not name stays at
        // 0, its rest angle.
        key.turns.assign(bones_.size(), 0.0f);
        if (const auto turns = k.find("bones"); turns != k.end()) {
            if (!turns->is_object()) fail(source, keyAt + ".bones", "is not an object");
            for (const auto& [bone, value] : turns->items()) {
                const int b = boneIndex(bone);
                // Checked before the cast below, which would turn -1 into a huge index.
                if (b < 0) fail(source, keyAt + ".bones." + bone, "names no bone of the skeleton");
                if (!value.is_number()) fail(source, keyAt + ".bones." + bone, "is not a number");
                key.turns[static_cast<std::size_t>(b)] = value.get<float>();
            }
        }
        // Without this member the root offset stays (0, 0).
        if (const auto root = k.find("root"); root != k.end()) {
            if (!root->is_array() || root->size() != 2 || !(*root)[0].is_number() || !(*root)[1].is_number())
                fail(source, keyAt + ".root", "is not two numbers");
            key.rootX = (*root)[0].get<float>();
            key.rootY = (*root)[1].get<float>();
        }
        clip.keys.push_back(std::move(key));
    }
    // Keys may be authored in any order; those with equal times keep the file's order.
    std::stable_sort(clip.keys.begin(), clip.keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The pointer reaches into clips_, so whoever keeps it must also keep this figure alive, as
// SkeletonAnimation does with data_.
const SkeletonData::Clip* SkeletonData::find(const std::string& clip) const {
    const auto it = clips_.find(clip);
    return it == clips_.end() ? nullptr : &it->second;
}

// A plain scan; readSkeleton refuses repeated names, so at most one bone can match.
int SkeletonData::boneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}
