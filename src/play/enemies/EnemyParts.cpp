/*
 * Gives an enemy class named access to what its kind file provides. Boxes come from a map the
 * builder fills beforehand, while sounds and points are read from the JSON on request. Errors
 * carry the source path and the dotted member name.
 */
#include "play/enemies/EnemyParts.h"

#include "platform/audio/AudioClips.h"
#include "platform/core/Resources.h"

// The content is kept by reference and the objects as plain pointers, so all must outlive this
// one.
EnemyParts::EnemyParts(std::string source, const nlohmann::ordered_json& content, GameObject& root,
                       GameObject& figure)
    : root_(&root), figure_(&figure), source_(std::move(source)), content_(content) {
}

std::string EnemyParts::member(const std::string& group, const std::string& name) const {
    return source_ + ": member " + group + "." + name;
}

const nlohmann::ordered_json* EnemyParts::find(const std::string& name) const {
    auto it = content_.find(name);
    return it == content_.end() ? nullptr : &*it;
}

GameObject* EnemyParts::box(const std::string& name) const {
    auto it = boxes_.find(name);
    if (it == boxes_.end()) throw ContentError(member("boxes", name) + " is missing");
    return it->second;
}

std::shared_ptr<const AudioClip> EnemyParts::sound(const std::string& name) const {
    const nlohmann::ordered_json* sounds = find("sounds");
    // The check must come first: indexing a const JSON object with an absent key is undefined.
    if (!sounds || !sounds->is_object() || !sounds->contains(name))
        throw ContentError(member("sounds", name) + " is missing");
    const nlohmann::ordered_json& v = (*sounds)[name];
    if (!v.is_string() || v.get<std::string>().empty())
        throw ContentError(member("sounds", name) + " is not a clip name");
    return AudioClips::get(v.get<std::string>());
}

Vec3 EnemyParts::point(const std::string& name) const {
    const nlohmann::ordered_json* points = find("points");
    if (!points || !points->is_object() || !points->contains(name))
        throw ContentError(member("points", name) + " is missing");
    const nlohmann::ordered_json& v = (*points)[name];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw ContentError(member("points", name) + " is not [x, y]");
    // The file gives a flat point, so z is 0: [1.5, 2] becomes {1.5, 2, 0}.
    return {v[0].get<float>(), v[1].get<float>(), 0.0f};
}
