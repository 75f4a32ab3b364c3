#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The authored timing of one figure's skeletal clips (assets/animations/<figure>.json):
//   { "clips": { "attack": { "length": 0.8, "events": [ { "time": 0.3, "name": "box_enable" } ] } } }
// `length` is in seconds and above 0; `events` may be left out; each event's time lies in [0, length].
class SkeletonData {
  public:
    struct Event {
        float time = 0.0f;
        std::string name;
    };
    struct Clip {
        float length = 0.0f;
        std::vector<Event> events; // by time; equal times keep their authored order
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

  private:
    std::string source_;
    std::map<std::string, Clip> clips_;
};
