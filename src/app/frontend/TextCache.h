#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/ui/Color.h"
#include "platform/ui/Vec2.h"

// The font and the textures of texts already drawn. A text is rasterised once per (text, size) in white
// and coloured when drawn (colour and alpha modulation), so a fading or recoloured label costs no new
// texture. Glyphs are rasterised at the window's real pixel size (pixelScale) so text stays sharp when the
// canvas is scaled up. Textures not drawn for a while are dropped.
class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // DejaVu Sans at its Debian path, then a copy beside the assets.
    static std::vector<std::filesystem::path> defaultFontPaths();
    // The first file that opens; false (logged) when none does: texts are then not drawn.
    bool loadFont(const std::vector<std::filesystem::path>& candidates);
    bool hasFont() const { return !fontPath_.empty(); }

    // Window pixels per canvas pixel.
    void setPixelScale(float scale);

    // In canvas pixels.
    float width(const std::string& text, int size);
    float lineHeight(int size);
    void draw(const std::string& text, int size, Color color, Vec2 topLeft);

    // Called once a frame: forgets what has not been drawn lately.
    void endFrame();
    std::size_t textureCount() const { return textures_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0; // window pixels
        int height = 0;
        uint64_t lastUsed = 0;
    };
    using Key = std::pair<std::string, int>; // text, size in window pixels

    TTF_Font* font(int pixelSize);
    int pixelSize(int size) const;
    void clear();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> textures_;
    std::map<Key, float> widths_; // canvas pixels at the current scale
    float scale_ = 1.0f;
    uint64_t frame_ = 0;
};
