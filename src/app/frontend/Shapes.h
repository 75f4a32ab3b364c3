#pragma once
#include <vector>

#include <SDL.h>

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"

// Filled primitives on an SDL renderer, in its logical (canvas) coordinates. Everything goes through
// SDL_RenderGeometry so gradients and alpha blend the same way on every renderer, the software one too.
class Shapes {
  public:
    static SDL_Color toSdl(Color c);
    // Channel by channel (a tint over a base colour).
    static Color multiply(Color a, Color b);
    static Color lerp(Color a, Color b, float t);
    static Color shade(Color c, float factor); // factor < 1 darker, > 1 lighter; alpha kept

    static void rect(SDL_Renderer* r, const Rect& box, Color c);
    static void verticalGradient(SDL_Renderer* r, const Rect& box, Color top, Color bottom);
    static void outline(SDL_Renderer* r, const Rect& box, Color c, float thickness = 2.0f);
    static void roundedRect(SDL_Renderer* r, const Rect& box, float radius, Color c);
    static void circle(SDL_Renderer* r, Vec2 centre, float radius, Color c);
    static void ring(SDL_Renderer* r, Vec2 centre, float radius, float thickness, Color c);
    // A pie from 12 o'clock clockwise over `fraction` of the turn.
    static void pie(SDL_Renderer* r, Vec2 centre, float radius, float fraction, Color c);
    // Convex outline, points in order.
    static void polygon(SDL_Renderer* r, const std::vector<Vec2>& points, Color c);
    // A segment of the given width with round ends.
    static void line(SDL_Renderer* r, Vec2 a, Vec2 b, float width, Color c);
    // Triangles of a strip whose upper edge is `top` (left to right) and lower edge the y `bottom`.
    static void skyline(SDL_Renderer* r, const std::vector<Vec2>& top, float bottom, Color topColor,
                        Color bottomColor);
};
