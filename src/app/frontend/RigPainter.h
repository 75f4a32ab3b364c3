#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "app/frontend/FigureRig.h"
#include "platform/ui/Color.h"
#include "platform/ui/Vec2.h"

class SkeletonData;

// Draws a figure from the parts of its rig (assets/art/rigs/<art id>.json), each part's picture laid on
// its bone as the figure's clip poses it now. The pictures are rasterised once per size and kept; a
// figure without a rig, or whose parts do not read, is drawn as its bare bones.
class RigPainter {
  public:
    struct Figure {
        std::string artId;                      // the figure's animation file name: "orc", "hero"
        const SkeletonData* skeleton = nullptr; // its bones and clips
        std::string clip;
        float time = 0.0f;   // seconds into the clip
        Vec2 feet;           // canvas pixels
        float height = 0.0f; // canvas pixels
        float facing = 1.0f; // +1 right, -1 left
        Color tint = Color::white();
        float flash = 0.0f; // 0..1 towards white, a struck fighter
        float alpha = 1.0f;
    };

    RigPainter(SDL_Renderer* renderer, std::filesystem::path artRoot);
    ~RigPainter();
    RigPainter(const RigPainter&) = delete;
    RigPainter& operator=(const RigPainter&) = delete;

    void draw(const Figure& figure);
    // The rig of an art id, or null when it has none that reads (reported once).
    const FigureRig* rigOf(const std::string& artId);
    std::size_t textureCount() const { return textures_.size(); }

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* texture(const std::string& art, int width, int height);
    void bareBones(const Figure& figure);
    void shadow(const Figure& figure, float width);
    void clear();

    SDL_Renderer* r_;
    std::filesystem::path root_;
    std::unordered_map<std::string, std::unique_ptr<FigureRig>> rigs_; // null: none
    std::unordered_map<std::string, Texture> textures_;                // "art@WxH"
    std::set<std::string> broken_;                                     // arts that did not rasterise
};
