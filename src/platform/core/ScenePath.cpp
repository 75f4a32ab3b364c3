/*
 * Resolves a slash-separated path to a live object in the active scene. `find` splits the path,
 * checks the first segment against the scene's name, then lets `pick` choose one object per level,
 * from the root objects down through each transform's children. Nothing is kept between calls.
 */
#include "platform/core/ScenePath.h"

#include <charconv>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

namespace {

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    size_t from = 0;
    // `<=` lets a trailing slash yield an empty last segment: "A/" gives "A" and "", and an empty
    // path gives one empty segment.
    while (from <= path.size()) {
        const size_t slash = path.find('/', from);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        out.push_back(path.substr(from, end - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return out;
}

// "Item[3]" is the third Item among its siblings; "Item" the first.
std::pair<std::string, int> parseSegment(const std::string& segment) {
    const size_t open = segment.rfind('[');
    if (open != std::string::npos && open > 0 && segment.back() == ']') {
        int n = 0;
        const char* first = segment.data() + open + 1;
        const char* last = segment.data() + segment.size() - 1;
        auto [ptr, ec] = std::from_chars(first, last, n);
        // The whole bracket must be a number from 1 up; "Item[0]", "Item[2x]" or an overflowing
        // number falls through and is taken as a plain name.
        if (ec == std::errc() && ptr == last && n >= 1) return {segment.substr(0, open), n};
    }
    return {segment, 1};
}

} // namespace

GameObject* ScenePath::pick(const std::vector<GameObject*>& among, const std::string& segment) {
    const auto [name, index] = parseSegment(segment);
    // Rises only on live objects with the right name, so destroyed ones do not shift the
    // numbering.
    int n = 0;
    for (GameObject* o : among)
        if (!o->isDestroyed() && o->name() == name && ++n == index) return o;
    return nullptr;
}

GameObject* ScenePath::find(const std::string& path) {
    const std::vector<std::string> segments = split(path);
    if (segments.size() < 2) return nullptr;
    Scene& scene = SceneManager::activeScene();
    if (segments[0] != scene.name()) return nullptr;
    GameObject* obj = pick(scene.rootObjects(), segments[1]);
    for (size_t i = 2; obj != nullptr && i < segments.size(); ++i) {
        std::vector<GameObject*> children;
        for (Transform* t : obj->transform().children())
            children.push_back(&t->gameObject());
        obj = pick(children, segments[i]);
    }
    return obj;
}
