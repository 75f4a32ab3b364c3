#pragma once
#include <string>

#include <SDL.h>

#include "app/frontend/BackdropPainter.h"
#include "app/frontend/LayerCache.h"
#include "app/frontend/RigPainter.h"
#include "app/frontend/TextCache.h"
#include "app/frontend/WorldView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

class FigureRenderer;
class SpriteCache;

// Draws the world from its render components alone: a parallax sky and hills by the camera's x, then the
// sprite renderers in drawing order (a built-in world drawing for its art id, else the sprite of that
// name) with each figure renderer drawn as the rig of its art id, posed by its skeleton's clip, then
// sparks, health bars and floating numbers.
class WorldPainter {
  public:
    // `text` draws the floating numbers; without a font they fall back to drawn segments.
    WorldPainter(SDL_Renderer* renderer, SpriteCache* sprites, TextCache* text = nullptr);

    void paint(const WorldView& view);
    void setPixelScale(float scale) {
        layers_.setPixelScale(scale);
        backdrop_.setPixelScale(scale);
    }

    // The art ids drawn here rather than by a sprite: the floor and the skill effects.
    static bool hasBuiltIn(const std::string& art);

  private:
    void background(const WorldView& view);
    void pictures(const WorldView& view);
    // False when the art id has no built-in drawing.
    bool builtIn(const WorldView& view, const std::string& art, const Rect& box);
    void figure(const WorldView& view, const FigureRenderer& renderer);
    // Combat feedback over the figures: sparks, foes' health bars, floating damage numbers.
    void feedback(const WorldView& view);
    void number(const std::string& text, Vec2 centre, float height, Color color);
    void digits(const std::string& text, Vec2 centre, float height, Color color);

    SDL_Renderer* r_;
    SpriteCache* sprites_;
    TextCache* text_;
    LayerCache layers_;
    RigPainter rigs_;
    // The chapter's scenery; the hills below are drawn only where a level has none.
    BackdropPainter backdrop_;
};
