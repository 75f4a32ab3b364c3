#pragma once
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "app/frontend/LayerCache.h"
#include "app/frontend/RigPainter.h"
#include "app/frontend/WorldView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

class GameObject;
class SkeletonAnimation;
class SpriteCache;

// Draws the level's world without knowing its classes: a parallax sky and hills by the camera's x, the
// floors (colliders tagged "platform"), pickups and skill effects by their colliders' tags, and every
// active skeleton as the rig of its figure, posed by its clip.
class WorldPainter {
  public:
    WorldPainter(SDL_Renderer* renderer, SpriteCache* sprites);

    void paint(const WorldView& view);
    void setPixelScale(float scale) { layers_.setPixelScale(scale); }

    // Hero blue, enemies red, bosses darker; others a neutral violet.
    static Color tintFor(const std::string& tag, bool boss);
    // The first tag other than "Untagged" on the object or its parents.
    static std::string tagOf(const GameObject& obj);

  private:
    void background(const WorldView& view);
    void colliders(const WorldView& view);
    void figures(const WorldView& view);
    void effects();
    // Combat feedback over the figures: sparks, foes' health bars, floating damage numbers.
    void feedback(const WorldView& view);
    void digits(const std::string& text, Vec2 centre, float height, Color color);

    SDL_Renderer* r_;
    SpriteCache* sprites_;
    LayerCache layers_;
    RigPainter rigs_;
    // Skill effects seen this frame, drawn over the figures.
    std::vector<std::pair<Rect, std::string>> effects_;
};
