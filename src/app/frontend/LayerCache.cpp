/*
 * Keeps each backdrop layer as a texture and copies it at a shifted position while the camera
 * moves. draw looks up the layer's strip, has rasterise renew it when the band or the scroll no
 * longer fits, then copies it in a blended and an unblended part. rasterise paints into a scratch
 * target, reads the pixels back, corrects them and uploads them to the texture that is kept. When
 * the renderer cannot do this, targets_ goes false and draw calls paint straight onto the canvas
 * from then on.
 */
#include "app/frontend/LayerCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frontend/PixelScale.h"
#include "platform/ui/Canvas.h"

namespace {
// Canvas pixels of scroll either way before a strip is drawn again.
constexpr float margin = 160.0f;
} // namespace

LayerCache::LayerCache(SDL_Renderer* renderer) : r_(renderer) {
    targets_ = PixelScale::rendersToTextures(r_);
}

LayerCache::~LayerCache() {
    // The textures belong to the renderer, so the cache has to go before the renderer does.
    clear();
}

void LayerCache::setPixelScale(float scale) {
    if (!PixelScale::adopt(scale_, scale)) return;
    // Strips are sized in device pixels, so none of them fits a new scale; the next draw of each
    // layer makes its own again.
    clear();
}

void LayerCache::clear() {
    for (auto& [id, strip] : strips_)
        if (strip.texture) SDL_DestroyTexture(strip.texture);
    strips_.clear();
}

void LayerCache::draw(int id, float offset, const Rect& whole, const Paint& paint, float hiddenBelow) {
    // Rows that are always covered are neither kept nor drawn.
    const Rect band{whole.x, whole.y, whole.width, std::clamp(hiddenBelow - whole.y, 1.0f, whole.height)};
    if (!targets_) {
        paint(offset, 0.0f, Canvas::referenceWidth, 0.0f, 0.0f);
        return;
    }
    Strip& strip = strips_[id];
    const bool same = strip.band.y == band.y && strip.band.height == band.height;
    // With a margin of 160 the limit is 144: a strip drawn at scroll 500 serves about 356 to 644.
    // The 16 pixels left over keep the strip's edge off the canvas, also after the shift is
    // rounded to whole device pixels.
    if (!strip.texture || !same || std::fabs(offset - strip.offset) > margin * 0.9f) {
        if (!rasterise(strip, offset, band, paint)) {
            paint(offset, 0.0f, Canvas::referenceWidth, 0.0f, 0.0f);
            return;
        }
    }
    // The strip starts `margin` left of the canvas at its own scroll.
    const float shift = std::round((strip.offset - offset) * scale_) / scale_;
    int pw = 0, ph = 0;
    SDL_QueryTexture(strip.texture, nullptr, nullptr, &pw, &ph);
    const int visible = ph;
    // Blended only where the layer lets something through; its solid rows are plain copies.
    const int split = std::min(strip.opaqueFrom, visible);
    const float x = -margin + shift, w = Canvas::referenceWidth + 2 * margin;
    if (split > 0) {
        const SDL_Rect src{0, 0, pw, split};
        const SDL_FRect dst{x, band.y, w, static_cast<float>(split) / scale_};
        SDL_SetTextureBlendMode(strip.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(r_, strip.texture, &src, &dst);
    }
    if (visible > split) {
        const SDL_Rect src{0, split, pw, visible - split};
        const SDL_FRect dst{x, band.y + static_cast<float>(split) / scale_, w,
                            static_cast<float>(visible - split) / scale_};
        SDL_SetTextureBlendMode(strip.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(r_, strip.texture, &src, &dst);
    }
}

bool LayerCache::rasterise(Strip& strip, float offset, const Rect& band, const Paint& paint) {
    // Rounded up so a fractional scale never cuts off the last column or row: a band 100.5 high at
    // scale 1.5 is 150.75 and gets 151 rows.
    const int pw = static_cast<int>(std::ceil((Canvas::referenceWidth + 2 * margin) * scale_));
    const int ph = std::max(1, static_cast<int>(std::ceil(band.height * scale_)));
    SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
    if (!target) {
        targets_ = false;
        return false;
    }
    // Target and blend mode belong to the frame being drawn, so both are put back below, on
    // failure too.
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    SDL_BlendMode drawMode;
    SDL_GetRenderDrawBlendMode(r_, &drawMode);
    std::vector<Uint32> pixels(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
    bool ok = SDL_SetRenderTarget(r_, target) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        // Canvas coordinates, moved so the strip's left edge is x = -margin and its top the band's.
        SDL_RenderSetScale(r_, scale_, scale_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        paint(offset, -margin, Canvas::referenceWidth + margin, margin, -band.y);
        SDL_RenderSetScale(r_, 1.0f, 1.0f);
        // Read while the scratch texture is still the target; after the switch back this would
        // fetch the frame instead.
        ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pw * 4) == 0;
    }
    SDL_SetRenderTarget(r_, previous);
    SDL_SetRenderDrawBlendMode(r_, drawMode);
    SDL_DestroyTexture(target);
    if (!ok) {
        targets_ = false;
        return false;
    }
    // Counts up from the bottom row and stops at the first one with a pixel that is not opaque. If
    // the lowest 40 of 200 rows are solid it ends at 160; with no solid row at the bottom it stays
    // 200 and the whole strip is blended.
    int opaqueFrom = ph;
    while (opaqueFrom > 0) {
        const Uint32* row =
            pixels.data() + static_cast<std::size_t>(opaqueFrom - 1) * static_cast<std::size_t>(pw);
        if (!std::all_of(row, row + pw, [](Uint32 p) { return (p >> 24) == 255; })) break;
        --opaqueFrom;
    }
    // Colours blended into a clear texture come out multiplied by their alpha; undone for the copy.
    for (Uint32& p : pixels) {
        const Uint32 a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        // Half of a is added to round to nearest. Alpha 128 with a stored 64 gives (64 * 255 + 64)
        // / 128 = 128, the colour before blending. The cap at 255 keeps a rounding excess from
        // spilling into the next channel.
        auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = a << 24 | un((p >> 16) & 255) << 16 | un((p >> 8) & 255) << 8 | un(p & 255);
    }
    if (!strip.texture) {
        strip.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
        if (!strip.texture) return false;
    } else {
        // A strip that only scrolled keeps its texture; a band of another height needs one of the
        // new size.
        int w = 0, h = 0;
        SDL_QueryTexture(strip.texture, nullptr, nullptr, &w, &h);
        if (w != pw || h != ph) {
            SDL_DestroyTexture(strip.texture);
            strip.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
            if (!strip.texture) return false;
        }
    }
    SDL_UpdateTexture(strip.texture, nullptr, pixels.data(), pw * 4);
    // Recorded only after the upload, so draw compares against what the texture really shows.
    strip.offset = offset;
    strip.band = band;
    strip.opaqueFrom = opaqueFrom;
    return true;
}
