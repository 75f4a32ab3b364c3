/*
 * Turns strings into white SDL textures through SDL_ttf and tints them as they are drawn. A canvas
 * size is first converted to window pixels; that number selects the opened font and, together with
 * the text, keys both the texture map and the width map. Measurements are divided by the scale
 * again, so callers work in canvas pixels throughout. A font path has to be loaded before anything
 * can be drawn, and endFrame advances the counter by which textures age.
 */
#include "app/frontend/TextCache.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/PixelScale.h"
#include "app/frontend/Shapes.h"
#include "platform/core/Log.h"

namespace {
// Dropped after this many frames unseen; a screen shown again soon keeps its texts.
constexpr uint64_t keepFrames = 600;
constexpr std::size_t maxTextures = 3000;
} // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::error(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

// The textures belong to the renderer, which is not owned here and must outlive this object.
TextCache::~TextCache() {
    clear();
    for (auto& [size, f] : fonts_)
        TTF_CloseFont(f);
    // TTF_Quit is left to the process end: other caches may share the library.
}

std::vector<std::filesystem::path> TextCache::defaultFontPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            std::filesystem::path(TALVORIN_ASSETS_DIR) / "fonts" / "DejaVuSans.ttf"};
}

// Size 24 is only a trial: just the path is kept, and font() opens it again at each size needed.
bool TextCache::loadFont(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& path : candidates) {
        if (TTF_Font* f = TTF_OpenFont(path.string().c_str(), 24)) {
            TTF_CloseFont(f);
            fontPath_ = path.string();
            return true;
        }
    }
    std::string tried;
    for (const auto& path : candidates)
        tried += (tried.empty() ? "" : ", ") + path.string();
    Log::error("text: no font could be opened (tried " + tried + "); texts will not be drawn");
    return false;
}

void TextCache::setPixelScale(float scale) {
    if (!PixelScale::adopt(scale_, scale)) return;
    // Sizes in window pixels change with the scale: the old textures are of no use.
    clear();
}

// Size 20 at scale 1.5 gives 30; the clamp keeps extreme scales within 4 to 400.
int TextCache::pixelSize(int size) const {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale_)), 4, 400);
}

// A failed open is stored as null, so each size is tried and logged once, not on every draw.
TTF_Font* TextCache::font(int px) {
    if (fontPath_.empty()) return nullptr;
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f)
        Log::error("text: " + fontPath_ + " did not open at size " + std::to_string(px) + ": " +
                   TTF_GetError());
    fonts_[px] = f;
    return f;
}

float TextCache::width(const std::string& text, int size) {
    if (text.empty()) return 0.0f;
    const Key key{text, pixelSize(size)};
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    TTF_Font* f = font(key.second);
    // Without a font the width is estimated at half the pixel size per byte: 4 bytes at 20 pixels
    // give 40.
    if (f)
        TTF_SizeUTF8(f, text.c_str(), &w, &h);
    else
        w = static_cast<int>(text.size()) * key.second / 2;
    const float canvasWidth = static_cast<float>(w) / scale_;
    if (widths_.size() > maxTextures * 4) widths_.clear();
    widths_[key] = canvasWidth;
    return canvasWidth;
}

float TextCache::lineHeight(int size) {
    TTF_Font* f = font(pixelSize(size));
    const int px = f ? TTF_FontLineSkip(f) : pixelSize(size);
    return static_cast<float>(px) / scale_;
}

void TextCache::draw(const std::string& text, int size, Color color, Vec2 topLeft) {
    if (text.empty() || color.a <= 0.0f) return;
    const Key key{text, pixelSize(size)};
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        TTF_Font* f = font(key.second);
        if (!f) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        Entry e;
        if (surface) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            e.width = surface->w;
            e.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        // A text that failed to rasterise is stored with a null texture, so it is not tried again
        // while its entry lives.
        it = textures_.emplace(key, e).first;
    }
    Entry& e = it->second;
    e.lastUsed = frame_;
    if (!e.texture) return;
    const SDL_Color c = Shapes::toSdl(color);
    SDL_SetTextureColorMod(e.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e.texture, c.a);
    // A texture 90 pixels wide at scale 1.5 covers 60 canvas pixels.
    const SDL_FRect dst{topLeft.x, topLeft.y, static_cast<float>(e.width) / scale_,
                        static_cast<float>(e.height) / scale_};
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 120 != 0 && textures_.size() < maxTextures) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The counter has already moved on, so a text drawn in the frame just ended has age 1 and
        // survives even a full cache. The size is read again for each entry, so the stricter test
        // stops applying once enough are gone.
        const bool stale = frame_ - it->second.lastUsed > keepFrames ||
                           (textures_.size() >= maxTextures && frame_ - it->second.lastUsed > 1);
        if (stale) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::clear() {
    // Fonts stay open: they are keyed by window pixels and remain valid at another scale.
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    textures_.clear();
    widths_.clear();
}
