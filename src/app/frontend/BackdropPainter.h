#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

#include <SDL.h>

class Backdrop;
struct BackdropLayer;

// Draws a level's backdrop: each layer's picture rasterised once at the window's pixel size into a strip
// texture, then copied scrolled by the camera times the layer's factor, side by side where it tiles. Rows
// that a nearer layer covers opaquely are left out, and a strip's opaque rows are copied without blending,
// so a frame is a few plain copies.
class BackdropPainter {
  public:
    BackdropPainter(SDL_Renderer* renderer, std::filesystem::path artRoot);
    ~BackdropPainter();
    BackdropPainter(const BackdropPainter&) = delete;
    BackdropPainter& operator=(const BackdropPainter&) = delete;

    void setPixelScale(float scale);
    // The backdrop as seen from a camera at world x; false when it has no layer that could be drawn.
    bool paint(const Backdrop& backdrop, float cameraX);
    std::size_t stripCount() const { return strips_.size(); }

  private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0; // texture pixels
        int opaqueFrom = 0;        // the first row from which every pixel down is opaque
    };
    // The layer's strip; nullptr when its picture cannot be drawn (reported once).
    const Strip* strip(const BackdropLayer& layer);
    bool rasterise(const BackdropLayer& layer, Strip& out);
    void clear();

    SDL_Renderer* r_;
    std::filesystem::path root_;
    std::unordered_map<std::string, Strip> strips_;
    std::set<std::string> broken_;
    std::string shown_; // the backdrop the strips are of
    float scale_ = 1.0f;
};
