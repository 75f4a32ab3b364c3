#include "app/frontend/SvgArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string_view>
#include <vector>

#include <SDL_image.h>

#include "platform/core/Log.h"

namespace {

// Sizes are rounded up to this step, so a popup scaling in does not rasterise a file every frame.
constexpr int sizeStep = 8;
// Textures kept before the cache starts over (a few screens' worth of icons).
constexpr size_t textureLimit = 384;
// A texture of more pixels than this (a screen's background) is used twice, when the sprite cache first
// shows it and when it makes its own copy, and then let go instead of being kept twice.
constexpr int largePixels = 256 * 256;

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

namespace {

std::optional<std::string> attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch m;
    if (!std::regex_search(tag, m, pattern)) return std::nullopt;
    return m[1].str();
}

std::optional<Color> hexColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned v = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        v = v * 16 + static_cast<unsigned>(std::stoi(text.substr(i, 1), nullptr, 16));
    }
    return Color{static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
                 static_cast<float>(v & 255) / 255.0f, 1.0f};
}

bool sameColour(Color a, Color b) {
    return channel(a.r) == channel(b.r) && channel(a.g) == channel(b.g) && channel(a.b) == channel(b.b);
}

bool white(Color c) {
    return std::min({c.r, c.g, c.b}) > 0.97f;
}

} // namespace

SvgArt::Style SvgArt::styleOf(const std::string& text) {
    Style style;
    const std::size_t open = text.find("<svg");
    if (open == std::string::npos) return style;
    const std::size_t close = text.find('>', open);
    const std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
    if (const auto box = attribute(tag, "viewBox")) {
        float v[4] = {0, 0, 0, 0};
        if (std::sscanf(box->c_str(), "%f %f %f %f", &v[0], &v[1], &v[2], &v[3]) == 4 ||
            std::sscanf(box->c_str(), "%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3]) == 4) {
            style.viewWidth = v[2];
            style.viewHeight = v[3];
        }
    }
    if (const auto slice = attribute(tag, "data-slice")) {
        NineSlice n;
        // Insets that leave no middle are no frame: the file is drawn as a plain picture.
        if (NineSlice::parse(slice->c_str(), n) && style.viewWidth > n.left + n.right &&
            style.viewHeight > n.top + n.bottom)
            style.slice = n;
    }
    if (const auto tone = attribute(tag, "data-tone")) style.tone = hexColor(*tone);
    return style;
}

std::string SvgArt::recoloured(const std::string& text, Color tone, Color tint) {
    // Only colour values: an attribute's or a style's, never an id that happens to look like one.
    static const std::regex colour("((?:fill|stroke|stop-color|color)\\s*[=:]\\s*\"?)#([0-9a-fA-F]{6})\\b");
    // Darker than the tone scales with it; lighter keeps its way toward white (how a rim is shaded).
    auto scaled = [&](float c, float from, float to) {
        if (c <= from) return std::clamp(from > 0.004f ? c * to / from : to, 0.0f, 1.0f);
        return std::clamp(to + (1.0f - to) * (c - from) / (1.0f - from), 0.0f, 1.0f);
    };
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), colour), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(last, m[0].first);
        const Color c = *hexColor("#" + m[2].str());
        const Color r{scaled(c.r, tone.r, tint.r), scaled(c.g, tone.g, tint.g), scaled(c.b, tone.b, tint.b),
                      1};
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", channel(r.r), channel(r.g), channel(r.b));
        out += m[1].str();
        out += hex;
        last = m[0].second;
    }
    out.append(last, text.cend());
    return out;
}

const SvgArt::Style& SvgArt::style(const std::string& sprite) {
    auto it = styles_.find(sprite);
    if (it == styles_.end()) {
        std::ifstream in(*file(sprite), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        it = styles_.emplace(sprite, styleOf(text)).first;
    }
    return it->second;
}

SDL_Texture* SvgArt::raster(const std::string& sprite, int width, int height,
                            const std::optional<Color>& recolour, Texture& out) {
    const std::filesystem::path& path = *file(sprite);
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (recolour && style(sprite).tone) text = recoloured(text, *style(sprite).tone, *recolour);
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

std::string SvgArt::keyOf(const std::string& sprite, int width, int height,
                          const std::optional<Color>& recolour) {
    std::string key = sprite + '@' + std::to_string(width) + 'x' + std::to_string(height);
    if (recolour) key += recolour->toHex();
    return key;
}

void SvgArt::releaseIfLarge(const std::string& sprite, int width, int height,
                            const std::optional<Color>& recolour) {
    const std::string key = keyOf(sprite, width, height, recolour);
    auto it = textures_.find(key);
    if (it == textures_.end() || it->second.width * it->second.height <= largePixels) return;
    if (++it->second.uses < 2 || released_.contains(key)) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    released_.insert(key);
}

const SvgArt::Texture* SvgArt::texture(const std::string& sprite, int width, int height,
                                       const std::optional<Color>& recolour) {
    const std::string key = keyOf(sprite, width, height, recolour);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        if (textures_.size() >= textureLimit) clear();
        Texture t;
        if (!raster(sprite, width, height, recolour, t)) return nullptr;
        it = textures_.emplace(key, t).first;
    }
    return &it->second;
}

bool SvgArt::drawSliced(const std::string& sprite, const Style& st, const Rect& box, Color mod,
                        const std::optional<Color>& recolour, float scale) {
    const NineSlice& slice = *st.slice;
    const float k = slice.fit(box);
    if (k <= 0.0f) return true;
    // The picture at its own size (corners shrunk to fit a small box), in window pixels.
    const int w = std::max(1, static_cast<int>(std::lround(st.viewWidth * k * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(st.viewHeight * k * scale)));
    const Texture* t = texture(sprite, w, h, recolour);
    if (!t) return false;
    const float px = static_cast<float>(t->width) / st.viewWidth; // texture pixels per view-box unit
    const NineSlice inTexture{slice.left * px, slice.top * px, slice.right * px, slice.bottom * px};
    // Corners in canvas pixels, on whole window pixels so the pieces meet without a seam.
    auto snap = [scale](float v) { return std::round(v * scale) / scale; };
    const Rect target{snap(box.x), snap(box.y), snap(box.xMax()) - snap(box.x),
                      snap(box.yMax()) - snap(box.y)};
    int count = 0;
    const auto pieces = inTexture.pieces(static_cast<float>(t->width), static_cast<float>(t->height), target,
                                         1.0f / scale, count);
    SDL_SetTextureColorMod(t->texture, channel(mod.r), channel(mod.g), channel(mod.b));
    SDL_SetTextureAlphaMod(t->texture, channel(mod.a));
    for (int i = 0; i < count; ++i) {
        const NineSlice::Piece& p = pieces[static_cast<std::size_t>(i)];
        const SDL_Rect src{
            static_cast<int>(std::lround(p.source.x)), static_cast<int>(std::lround(p.source.y)),
            static_cast<int>(std::lround(p.source.width)), static_cast<int>(std::lround(p.source.height))};
        if (src.w <= 0 || src.h <= 0) continue;
        const SDL_FRect dst{snap(p.target.x), snap(p.target.y), snap(p.target.xMax()) - snap(p.target.x),
                            snap(p.target.yMax()) - snap(p.target.y)};
        SDL_RenderCopyF(r_, t->texture, &src, &dst);
    }
    return true;
}

bool SvgArt::draw(const std::string& sprite, const Rect& box, Color tint) {
    if (!has(sprite) || box.width <= 0 || box.height <= 0) return false;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(r_, &sx, &sy);
    const float scale = std::max(0.25f, std::min(sx, sy));
    const Style& st = style(sprite);
    // A toned file takes a tint as its new colour, unless the tint is white or the tone itself.
    std::optional<Color> recolour;
    if (st.tone && !white(tint) && !sameColour(tint, *st.tone)) recolour = tint.withAlpha(1.0f);
    const Color mod = st.tone ? Color::white().withAlpha(tint.a) : tint;
    if (st.slice && st.viewWidth > 0 && st.viewHeight > 0)
        return drawSliced(sprite, st, box, mod, recolour, scale);
    const int w = stepped(box.width * scale), h = stepped(box.height * scale);
    const Texture* found = texture(sprite, w, h, recolour);
    if (!found) return false;
    const Texture& t = *found;
    // The file keeps its proportions inside the rounded-up size: scale it back into the box.
    const float fit =
        std::min(box.width * scale / static_cast<float>(w), box.height * scale / static_cast<float>(h));
    const float dw = static_cast<float>(t.width) * fit / scale,
                dh = static_cast<float>(t.height) * fit / scale;
    const SDL_FRect dst{box.center().x - dw / 2, box.center().y - dh / 2, dw, dh};
    SDL_SetTextureColorMod(t.texture, channel(mod.r), channel(mod.g), channel(mod.b));
    SDL_SetTextureAlphaMod(t.texture, channel(mod.a));
    SDL_RenderCopyF(r_, t.texture, nullptr, &dst);
    releaseIfLarge(sprite, w, h, recolour);
    return true;
}
