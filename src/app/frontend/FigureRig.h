#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The parts a figure is drawn from (assets/art/rigs/<figure>.json): each an art file laid on a bone of the
// figure's skeleton as it stands at rest, in draw order.
//   { "figure": "orc", "shadow": 0.5, "parts": [ { "name": "head", "art": "rig/orc/head", "bone": "head",
//     "pivot": [0.5, 0.9], "offset": [0, 0], "size": [0.25, 0.22], "order": 9 } ] }
// Sizes and offsets are in figure heights (x forward, y up); the pivot is the point of the picture (0..1
// from its top left) that sits on the bone's start, moved by the offset.
class FigureRig {
  public:
    struct Part {
        std::string name;
        std::string art; // sprite name: art/<art>.svg
        std::string bone;
        float pivotX = 0.5f, pivotY = 0.5f;
        float offsetX = 0.0f, offsetY = 0.0f;
        float width = 0.0f, height = 0.0f;
        int order = 0;
    };

    // A ContentError naming `source` and the member when the text is not a rig.
    static FigureRig fromJson(const nlohmann::ordered_json& content, const std::string& source);
    // <artRoot>/rigs/<figure>.json; ContentError when missing or broken.
    static FigureRig load(const std::filesystem::path& artRoot, const std::string& figure);
    static std::filesystem::path fileOf(const std::filesystem::path& artRoot, const std::string& figure);

    const std::vector<Part>& parts() const { return parts_; } // in draw order
    float shadow() const { return shadow_; }                  // the ground shadow's width, in heights

  private:
    std::vector<Part> parts_;
    float shadow_ = 0.45f;
};
