#include "platform/anim/SkeletonData.h"

#include <algorithm>

#include "platform/core/Resources.h"

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
    return loaded;
}

[[noreturn]] void fail(const std::string& source, const std::string& member, const std::string& why) {
    throw ContentError(source + ": member " + member + " " + why);
}
} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& figure) {
    const std::string name = "animations/" + figure;
    const std::string path = Resources::pathOf(name).string();
    auto& loaded = cache();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    auto data = std::make_shared<const SkeletonData>(fromJson(Resources::loadJson(name), path));
    loaded.emplace(path, data);
    return data;
}

void SkeletonData::clearCache() {
    cache().clear();
}

SkeletonData SkeletonData::fromJson(const nlohmann::ordered_json& content, const std::string& source) {
    SkeletonData data;
    data.source_ = source;
    if (!content.is_object()) throw ContentError(source + ": not a JSON object");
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
                Event event{time->get<float>(), eventName->get<std::string>()};
                // An event past the end would never fire.
                if (event.time < 0.0f || event.time > clip.length)
                    fail(source, eventAt + ".time", "must lie between 0 and the clip's length");
                clip.events.push_back(std::move(event));
            }
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
        data.clips_.emplace(name, std::move(clip));
    }
    return data;
}

const SkeletonData::Clip* SkeletonData::find(const std::string& clip) const {
    const auto it = clips_.find(clip);
    return it == clips_.end() ? nullptr : &it->second;
}
