#pragma once
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "app/frontend/BackdropPainter.h"
#include "app/frontend/FigurePose.h"
#include "app/frontend/LayerCache.h"
#include "app/frontend/WorldView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

class GameObject;
class SkeletonAnimation;
class SpriteCache;

// Draws the level's world without knowing its classes: a parallax sky and hills by the camera's x, the
// floors (colliders tagged "platform"), pickups and skill effects by their colliders' tags, and every
// active skeleton as a figure posed by its clip, coloured by the tag of its object or the nearest parent.
class WorldPainter {
  public:
    WorldPainter(SDL_Renderer* renderer, SpriteCache* sprites);

    void paint(const WorldView& view);
    void setPixelScale(float scale) {
        layers_.setPixelScale(scale);
        backdrop_.setPixelScale(scale);
    }

    // Hero blue, enemies red, bosses darker; others a neutral violet.
    static Color tintFor(const std::string& tag, bool boss);
    // The first tag other than "Untagged" on the object or its parents.
    static std::string tagOf(const GameObject& obj);

  private:
    enum class Build { Humanoid, Winged, Beast };
    struct Figure {
        Vec2 feet;    // canvas pixels
        float height; // canvas pixels
        float facing; // +1 right, -1 left
        Color tint;
        float time; // seconds into the clip
        FigurePose pose;
        Build build;
    };

    void background(const WorldView& view);
    void colliders(const WorldView& view);
    void figures(const WorldView& view);
    void effects();
    // Combat feedback over the figures: sparks, foes' health bars, floating damage numbers.
    void feedback(const WorldView& view);
    void digits(const std::string& text, Vec2 centre, float height, Color color);
    void drawFigure(const Figure& f);
    void drawHumanoid(const Figure& f);
    void drawWinged(const Figure& f);
    void drawBeast(const Figure& f);
    void shadow(Vec2 feet, float width);

    SDL_Renderer* r_;
    SpriteCache* sprites_;
    LayerCache layers_;
    // The chapter's scenery; the hills below are drawn only where a level has none.
    BackdropPainter backdrop_;
    // Skill effects seen this frame, drawn over the figures.
    std::vector<std::pair<Rect, std::string>> effects_;
};
