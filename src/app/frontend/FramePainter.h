#pragma once
#include <cstdint>

#include <SDL.h>

#include "app/frontend/SpriteCache.h"
#include "app/frontend/SpritePainter.h"
#include "app/frontend/TextCache.h"
#include "app/frontend/UiPainter.h"
#include "app/frontend/WorldPainter.h"
#include "app/frontend/WorldView.h"

// One frame of the game on a renderer whose coordinates are the 1280x720 canvas (a window with its
// logical size set, or a software renderer on a surface of that size): the world through the camera,
// then the UI canvases. It only reads the game's objects.
class FramePainter {
  public:
    explicit FramePainter(SDL_Renderer* renderer);

    // The default font (false when none opens: frames are drawn without text).
    bool loadFont() { return text_.loadFont(TextCache::defaultFontPaths()); }
    // Window pixels per canvas pixel, so text is rasterised sharp.
    void setPixelScale(float scale);

    // What the next frame will show, gathered without drawing: whether the world is on screen and moves,
    // and a fingerprint of the rest. paint then draws what was gathered.
    struct Survey {
        bool moving = false;
        uint64_t fingerprint = 0;
    };
    Survey survey();
    void paint();

    // The view of the last frame painted (pointer-to-world conversion uses it).
    const WorldView& view() const { return view_; }
    TextCache& text() { return text_; }
    SpriteCache& sprites() { return cache_; }

  private:
    SDL_Renderer* r_;
    TextCache text_;
    SpritePainter sprites_;
    SpriteCache cache_;
    WorldPainter world_;
    UiPainter ui_;
    WorldView view_;
    bool surveyed_ = false;
};
