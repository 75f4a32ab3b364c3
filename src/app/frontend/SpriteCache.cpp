/*
 * Draws sprites through a cache: the first sighting of a name, size and tint colour is painted
 * directly and only noted in the map, and a later frame turns it into a texture that further draws
 * copy. The cache leaves all painting to the sprite painter, which is pointed at an offscreen
 * target while a texture is made. The entries and the byte total belong together, so textures are
 * freed through release. A frame counter, advanced by endFrame, decides when a size has lasted and
 * when an entry is old. If offscreen drawing fails, the cache stops using textures and passes
 * everything straight to the painter.
 */
#include "app/frontend/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/frontend/PixelScale.h"
#include "app/frontend/SpritePainter.h"

namespace {
// Dropped after this many frames unseen; a screen shown again soon keeps its textures.
constexpr uint64_t keepFrames = 600;
// What the textures may hold at most; the least recently drawn go first beyond it.
constexpr std::size_t maxBytes = 12u << 20;
// Larger than the window's canvas is never cached (nothing on screen is).
constexpr int maxSide = 4096;

// Out-of-range input is clamped first, so the cast cannot wrap; 0.5 gives 127.5 and rounds to 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// Alpha has no part in the key or the hash. Each step mixes in the hash so far, so width and
// height do not simply cancel out when equal.
std::size_t SpriteCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.sprite);
    for (uint64_t v : {static_cast<uint64_t>(k.width), static_cast<uint64_t>(k.height), uint64_t{k.rgb}})
        h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// When the renderer cannot draw into textures, targets_ starts false and draw never reaches the
// map.
SpriteCache::SpriteCache(SDL_Renderer* renderer, SpritePainter* sprites) : r_(renderer), sprites_(sprites) {
    targets_ = PixelScale::rendersToTextures(r_);
}

SpriteCache::~SpriteCache() {
    clear();
}

// The key does not hold the scale, so textures made at the old one would still be found; all are
// dropped when it changes.
void SpriteCache::setPixelScale(float scale) {
    if (!PixelScale::adopt(scale_, scale)) return;
    clear();
}

// Sizes round to quarter pixels: a width of 100.1 gives 400 and 100.2 gives 401. A tint of (1,
// 0.5, 0) packs to 0xFF8000.
SpriteCache::Key SpriteCache::keyOf(const std::string& sprite, const Rect& box, Color tint) {
    const uint32_t rgb = uint32_t{byte(tint.r)} << 16 | uint32_t{byte(tint.g)} << 8 | uint32_t{byte(tint.b)};
    return {sprite, static_cast<int>(std::lround(box.width * 4.0f)),
            static_cast<int>(std::lround(box.height * 4.0f)), rgb};
}

// Looking here does not refresh lastUsed, so asking alone keeps no entry alive.
bool SpriteCache::opaque(const std::string& sprite, const Rect& box, Color tint) const {
    if (tint.a < 1.0f) return false;
    const auto it = entries_.find(keyOf(sprite, box, tint));
    return it != entries_.end() && it->second.texture && it->second.opaque;
}

std::string SpriteCache::spriteOf(const Image& image) {
    return sprites_->spriteOf(image);
}

void SpriteCache::draw(const std::string& sprite, const Rect& box, Color tint) {
    if (box.width <= 0 || box.height <= 0 || tint.a <= 0) return;
    // The texture is made at full alpha, and the tint's own alpha is applied at the copy.
    const Color solid = tint.withAlpha(1.0f);
    const Key key = keyOf(sprite, box, tint);
    const int pw = static_cast<int>(std::ceil(box.width * scale_)),
              ph = static_cast<int>(std::ceil(box.height * scale_));
    if (!targets_ || pw > maxSide || ph > maxSide) {
        sprites_->draw(sprite, box, tint);
        return;
    }
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // First sighting: drawn as it is. Only a size that stays is worth a texture.
        Entry e;
        e.firstSeen = frame_;
        e.lastUsed = frame_;
        entries_.emplace(key, e);
        sprites_->draw(sprite, box, tint);
        return;
    }
    Entry& e = it->second;
    e.lastUsed = frame_;
    // A second draw within the first frame still goes direct; the texture is made from the next
    // frame on. A failed rasterise falls back to direct drawing too.
    if (!e.texture && (e.firstSeen == frame_ || !rasterise(key, box, solid, e))) {
        sprites_->draw(sprite, box, tint);
        return;
    }
    // The size comes from the entry, since boxes within a quarter pixel share it. A 10.5 wide box
    // at scale 1.5 has 16 pixels, copied 10.67 wide.
    const SDL_FRect dst{std::round(box.x), std::round(box.y), static_cast<float>(e.pixelWidth) / scale_,
                        static_cast<float>(e.pixelHeight) / scale_};
    const Uint8 alpha = byte(tint.a);
    SDL_SetTextureBlendMode(e.texture, e.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(e.texture, alpha);
    SDL_RenderCopyF(r_, e.texture, nullptr, &dst);
}

// Paints into a temporary target, reads the pixels back, corrects them and uploads them to a
// static texture. The entry is changed only on success.
bool SpriteCache::rasterise(const Key& key, const Rect& box, Color tint, Entry& e) {
    const int pw = std::max(1, static_cast<int>(std::ceil(box.width * scale_)));
    const int ph = std::max(1, static_cast<int>(std::ceil(box.height * scale_)));
    SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
    if (!target) {
        // Nothing in the class sets this back to true, so later draws skip the cache, textures
        // already made included.
        targets_ = false;
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    SDL_BlendMode drawMode;
    SDL_GetRenderDrawBlendMode(r_, &drawMode);
    std::vector<Uint32> pixels(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
    bool ok = SDL_SetRenderTarget(r_, target) == 0;
    if (ok) {
        SDL_RenderSetScale(r_, scale_, scale_);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        sprites_->draw(key.sprite, {0.0f, 0.0f, box.width, box.height}, tint);
        SDL_RenderSetScale(r_, 1.0f, 1.0f);
        // Must run before the target is switched back, as it reads the current one.
        ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pw * 4) == 0;
    }
    // Restored before the result is checked, so a failure also leaves the caller's target in
    // place.
    SDL_SetRenderTarget(r_, previous);
    SDL_SetRenderDrawBlendMode(r_, drawMode);
    SDL_DestroyTexture(target);
    if (!ok) {
        targets_ = false;
        return false;
    }
    // Blending into a clear texture leaves colours multiplied by their alpha; undone here so the copy
    // blends onto the screen exactly as the shapes would have.
    bool opaque = true;
    for (Uint32& p : pixels) {
        const Uint32 a = p >> 24;
        if (a == 255) continue;
        opaque = false;
        if (a == 0) {
            p = 0;
            continue;
        }
        // Adding a / 2 rounds to nearest: 64 at alpha 128 becomes 128. The cap is needed because
        // 129 at alpha 128 would give 257.
        auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = a << 24 | un((p >> 16) & 255) << 16 | un((p >> 8) & 255) << 8 | un(p & 255);
    }
    SDL_Texture* texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (!texture) return false;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pw * 4);
    e.texture = texture;
    e.pixelWidth = pw;
    e.pixelHeight = ph;
    e.opaque = opaque;
    bytes_ += pixels.size() * 4;
    return true;
}

// Subtracts the same width * height * 4 that rasterise added. The entry itself stays in the map
// for the caller to erase.
void SpriteCache::release(Entry& e) {
    if (!e.texture) return;
    SDL_DestroyTexture(e.texture);
    bytes_ -= static_cast<std::size_t>(e.pixelWidth) * static_cast<std::size_t>(e.pixelHeight) * 4;
    e.texture = nullptr;
}

void SpriteCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0 && (bytes_ <= maxBytes || frame_ - trimmed_ < 60)) return;
    trimmed_ = frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A size seen once and not again was a moment of an animation.
        const uint64_t keep = it->second.texture ? keepFrames : 2;
        // At frame 60, an entry without a texture last drawn in frame 57 goes and one from 58
        // stays.
        if (frame_ - it->second.lastUsed > keep) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (bytes_ <= maxBytes) return;
    std::vector<std::pair<uint64_t, const Key*>> byAge;
    for (const auto& [key, e] : entries_)
        if (e.texture) byAge.push_back({e.lastUsed, &key});
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Key> drop;
    std::size_t bytes = bytes_;
    // Stops at 9 of the 12 MiB, leaving room before the limit is met again. frame_ has already
    // advanced, so the last frame's entries have age frame_ - 1.
    for (const auto& [age, key] : byAge) {
        // What the last frame drew stays, however much it is: dropping it would only make it again.
        if (bytes <= maxBytes * 3 / 4 || age + 1 >= frame_) break;
        const Entry& e = entries_.at(*key);
        bytes -= static_cast<std::size_t>(e.pixelWidth) * static_cast<std::size_t>(e.pixelHeight) * 4;
        drop.push_back(*key);
    }
    // The keys are copies because erasing an entry destroys the key that byAge points to.
    for (const Key& key : drop) {
        release(entries_.at(key));
        entries_.erase(key);
    }
}

std::size_t SpriteCache::textureCount() const {
    std::size_t n = 0;
    for (const auto& [key, e] : entries_)
        n += e.texture ? 1 : 0;
    return n;
}

void SpriteCache::clear() {
    for (auto& [key, e] : entries_)
        release(e);
    entries_.clear();
    bytes_ = 0;
}
