#pragma once
#include <string>

#include <SDL.h>

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

class TextCache;

// Draws a sprite by its name, procedurally: the game names its art ("icon/gold", "item/RING-TITAN-PINK",
// "ui/button-green") and this registry gives each name or family a drawing in its own colours, tinted by
// the image's colour. A name it does not know is a labelled placeholder box, so missing art is visible.
class SpritePainter {
  public:
    SpritePainter(SDL_Renderer* renderer, TextCache* text);

    // The colour of an item's rarity word (WHITE, GREEN, BLUE, PINK, YELLOW, RED) in its name; grey
    // when it has none.
    static Color rarityColor(const std::string& sprite);

    void draw(const std::string& sprite, const Rect& box, Color tint);
    // The base colour the sprite is drawn in before tinting (what a radial fill shows of it).
    static Color baseColor(const std::string& sprite);

  private:
    SDL_Renderer* r_;
    TextCache* text_;
};
