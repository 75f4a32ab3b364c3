#pragma once
#include <string>

#include <SDL.h>

#include "app/frontend/SvgArt.h"

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

class Image;
class TextCache;

// Draws a sprite by its name: the game names its art ("icon/gold", "item/RING-TITAN-PINK",
// "ui/button-green"). An art file under assets/art comes first (an item's file inside its rarity frame);
// else this registry's built-in drawing of the name or its family in its own colours, tinted by the
// image's colour. A name with neither is a labelled placeholder box, so missing art is visible.
class SpritePainter {
  public:
    SpritePainter(SDL_Renderer* renderer, TextCache* text);

    // The colour of an item's rarity word (WHITE, GREEN, BLUE, PINK, YELLOW, RED) in its name; grey
    // when it has none.
    static Color rarityColor(const std::string& sprite);

    void draw(const std::string& sprite, const Rect& box, Color tint);
    // The name an image is drawn by: "<sprite>/<state>" when its animator is in a state that has its own
    // art file (the result stars' "oneStar" .. "threeStar"), else its sprite.
    std::string spriteOf(const Image& image);
    // True when the registry has a built-in drawing for the name (art files aside).
    static bool hasBuiltIn(const std::string& sprite);
    // The base colour the sprite is drawn in before tinting (what a radial fill shows of it).
    static Color baseColor(const std::string& sprite);

  private:
    SDL_Renderer* r_;
    TextCache* text_;
    SvgArt art_;
};
