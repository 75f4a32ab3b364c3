#pragma once
#include <functional>
#include <map>

#include <SDL.h>

#include "platform/ui/Rect.h"

// Full-width layers of the world's backdrop (the sky, hills seen with parallax) rasterised once into a
// strip a little wider than the canvas and copied shifted as the camera moves, until the shift leaves the
// strip's margin and it is drawn again. Its rows that are opaque throughout are copied without blending.
class LayerCache {
  public:
    explicit LayerCache(SDL_Renderer* renderer);
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Draws the shapes of a layer over canvas x from left to right, as seen at a scroll of `offset`, each
    // point moved by (dx, dy).
    using Paint = std::function<void(float offset, float left, float right, float dx, float dy)>;
    // Layer `id` over the band (canvas rows band.y .. band.yMax()), scrolled by offset canvas pixels
    // (what lies at canvas x with no scroll is drawn at x - offset). Rows below hiddenBelow are covered
    // by what is drawn after and are left out.
    void draw(int id, float offset, const Rect& band, const Paint& paint, float hiddenBelow = 1e9f);
    void setPixelScale(float scale);

  private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        float offset = 0.0f; // the scroll it was drawn at
        Rect band;
        int opaqueFrom = 0; // the first texture row from which every pixel down is opaque
    };
    bool rasterise(Strip& strip, float offset, const Rect& band, const Paint& paint);
    void clear();

    SDL_Renderer* r_;
    std::map<int, Strip> strips_;
    float scale_ = 1.0f;
    bool targets_ = true;
};
