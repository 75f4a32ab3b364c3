#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

class Image;
class SpritePainter;

// Sprites rasterised once per (name, size, tint colour) into a texture and copied from then on, so a
// steady screen costs one copy per image instead of its shapes. A size seen only once (a popup scaling
// open, a bar growing) is drawn directly and never cached. The tint's alpha is applied when copying, so
// a fade costs no new texture. A texture whose pixels are all opaque is copied without blending.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, SpritePainter* sprites);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Window pixels per canvas pixel: textures are made at the window's resolution.
    void setPixelScale(float scale);

    void draw(const std::string& sprite, const Rect& box, Color tint);
    // The sprite an image shows now (an animator state may pick its own picture).
    std::string spriteOf(const Image& image);
    // Known to paint every pixel of its box opaquely (false until it has been rasterised once).
    bool opaque(const std::string& sprite, const Rect& box, Color tint) const;

    // Called once a frame: forgets what has not been drawn lately, and keeps the textures' memory bounded.
    void endFrame();
    std::size_t textureCount() const;

  private:
    struct Key {
        std::string sprite;
        int width;  // quarter canvas pixels
        int height; // quarter canvas pixels
        uint32_t rgb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int pixelWidth = 0;
        int pixelHeight = 0;
        bool opaque = false;
        uint64_t firstSeen = 0;
        uint64_t lastUsed = 0;
    };

    static Key keyOf(const std::string& sprite, const Rect& box, Color tint);
    bool rasterise(const Key& key, const Rect& box, Color tint, Entry& e);
    void release(Entry& e);
    void clear();

    SDL_Renderer* r_;
    SpritePainter* sprites_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t bytes_ = 0;
    float scale_ = 1.0f;
    uint64_t frame_ = 1;
    uint64_t trimmed_ = 0; // the frame of the last sweep
    bool targets_ = true;  // the renderer can draw into textures
};
