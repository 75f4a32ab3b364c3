#pragma once
#include <cmath>

#include <SDL.h>

// Shared by the texture caches: what a cache may draw into, and when its textures go stale.
namespace PixelScale {
// Takes `scale` (window pixels per canvas pixel; anything not above 0 counts as 1) into `current`; true
// when it differs from what the textures were made at, so the caller drops them.
inline bool adopt(float& current, float scale) {
    if (!(scale > 0.0f)) scale = 1.0f;
    if (std::fabs(scale - current) < 0.001f) return false;
    current = scale;
    return true;
}

// Whether the renderer can draw into textures (a cache without it paints every frame).
inline bool rendersToTextures(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}
} // namespace PixelScale
