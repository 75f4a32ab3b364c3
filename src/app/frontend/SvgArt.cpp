#include "app/frontend/SvgArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include <SDL_image.h>

#include "platform/core/Log.h"

namespace {

// Sizes are rounded up to this step, so a popup scaling in does not rasterise a file every frame.
constexpr int sizeStep = 8;
// Textures kept before the cache starts over (a few screens' worth of icons).
constexpr size_t textureLimit = 384;

int stepped(float px) {
    const int n = std::max(1, static_cast<int>(std::ceil(px)));
    return std::min(2048, (n + sizeStep - 1) / sizeStep * sizeStep);
}

std::string lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Sprite names are content, not paths: nothing that climbs out of the art folder or names a drive.
bool plainName(const std::string& sprite) {
    if (sprite.empty() || sprite.front() == '/' || sprite.find("..") != std::string::npos) return false;
    return std::all_of(sprite.begin(), sprite.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '-' || ch == '_' ||
               ch == '.';
    });
}

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

SvgArt::SvgArt(SDL_Renderer* renderer, std::filesystem::path root) : r_(renderer), root_(std::move(root)) {
}

SvgArt::~SvgArt() {
    clear();
}

void SvgArt::clear() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

std::optional<std::filesystem::path> SvgArt::fileFor(const std::filesystem::path& root,
                                                     const std::string& sprite) {
    if (!plainName(sprite)) return std::nullopt;
    std::vector<std::string> names{sprite, lower(sprite)};
    // One picture may serve every rarity of a piece: "item/RING-TITAN-PINK" falls back to item/ring-titan.
    for (const char* rarity : {"-WHITE", "-GREEN", "-BLUE", "-PINK", "-YELLOW", "-RED"}) {
        const std::string_view word = rarity;
        if (sprite.size() > word.size() && sprite.ends_with(word)) {
            const std::string family = sprite.substr(0, sprite.size() - word.size());
            names.insert(names.end(), {family, lower(family)});
        }
    }
    std::error_code ec;
    for (const std::string& name : names) {
        const std::filesystem::path path = root / (name + ".svg");
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

const std::optional<std::filesystem::path>& SvgArt::file(const std::string& sprite) {
    auto it = files_.find(sprite);
    if (it == files_.end()) it = files_.emplace(sprite, fileFor(root_, sprite)).first;
    return it->second;
}

bool SvgArt::has(const std::string& sprite) {
    return file(sprite).has_value() && !broken_.contains(sprite);
}

SDL_Texture* SvgArt::raster(const std::string& sprite, int width, int height, Texture& out) {
    const std::filesystem::path& path = *file(sprite);
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Text with no svg element is refused here: the loader leaks what it parsed of such a file.
    SDL_Surface* surface = nullptr;
    if (text.find("<svg") != std::string::npos) {
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        SDL_SetError("no svg element");
    }
    SDL_Texture* texture = nullptr;
    if (surface && surface->w > 0 && surface->h > 0) texture = SDL_CreateTextureFromSurface(r_, surface);
    if (!texture) {
        broken_.insert(sprite);
        Log::warning("art: " + path.string() + " could not be drawn (" + SDL_GetError() + "); the sprite \"" +
                     sprite + "\" falls back to its built-in drawing");
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        out = {texture, surface->w, surface->h};
    }
    if (surface) SDL_FreeSurface(surface);
    return texture;
}

bool SvgArt::draw(const std::string& sprite, const Rect& box, Color tint) {
    if (!has(sprite) || box.width <= 0 || box.height <= 0) return false;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(r_, &sx, &sy);
    const float scale = std::max(0.25f, std::min(sx, sy));
    const int w = stepped(box.width * scale), h = stepped(box.height * scale);
    const std::string key = sprite + '@' + std::to_string(w) + 'x' + std::to_string(h);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        if (textures_.size() >= textureLimit) clear();
        Texture t;
        if (!raster(sprite, w, h, t)) return false;
        it = textures_.emplace(key, t).first;
    }
    const Texture& t = it->second;
    // The file keeps its proportions inside the rounded-up size: scale it back into the box.
    const float fit =
        std::min(box.width * scale / static_cast<float>(w), box.height * scale / static_cast<float>(h));
    const float dw = static_cast<float>(t.width) * fit / scale,
                dh = static_cast<float>(t.height) * fit / scale;
    const SDL_FRect dst{box.center().x - dw / 2, box.center().y - dh / 2, dw, dh};
    SDL_SetTextureColorMod(t.texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(t.texture, channel(tint.a));
    SDL_RenderCopyF(r_, t.texture, nullptr, &dst);
    return true;
}
