/*
 * Turns backdrop layers into cached strip textures and copies them to the renderer. On each paint
 * the layers' strips are fetched or made first, then a pass from the nearest layer back works out
 * how far down each one can be seen, and a last pass draws them from the back forward. Layer
 * positions are in canvas units and strip sizes in texture pixels, so the pixel scale converts
 * between the two. The cache holds one backdrop at one scale and is emptied when either changes.
 */
#include "app/frontend/BackdropPainter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include <SDL_image.h>

#include "app/frontend/PixelScale.h"
#include "app/frontend/WorldView.h"
#include "platform/core/Log.h"
#include "platform/render/Backdrop.h"
#include "platform/ui/Canvas.h"

BackdropPainter::BackdropPainter(SDL_Renderer* renderer, std::filesystem::path artRoot)
    : r_(renderer), root_(std::move(artRoot)) {
}

BackdropPainter::~BackdropPainter() {
    clear();
}

void BackdropPainter::clear() {
    for (auto& [key, s] : strips_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    strips_.clear();
}

void BackdropPainter::setPixelScale(float scale) {
    // Strips are rasterised for one scale, so they are dropped only when a new one is adopted.
    if (!PixelScale::adopt(scale_, scale)) return;
    clear();
}

const BackdropPainter::Strip* BackdropPainter::strip(const BackdropLayer& layer) {
    // The size is cut to whole numbers: art "hills" at 640.5 by 200 gives "hills@640x200". The
    // scale can stay out of the key because a change of scale empties the cache.
    const std::string key = layer.art + '@' + std::to_string(static_cast<int>(layer.width)) + 'x' +
                            std::to_string(static_cast<int>(layer.height));
    // This set is not emptied by clear, so a failing picture is neither read nor logged again on
    // every frame.
    if (broken_.contains(key)) return nullptr;
    auto it = strips_.find(key);
    if (it == strips_.end()) {
        Strip s;
        if (!rasterise(layer, s)) {
            broken_.insert(key);
            return nullptr;
        }
        it = strips_.emplace(key, s).first;
    }
    // An unordered_map keeps its elements in place when it grows, so paint can collect these
    // pointers while later strips are added. They last until the next clear.
    return &it->second;
}

bool BackdropPainter::rasterise(const BackdropLayer& layer, Strip& out) {
    const std::filesystem::path path = root_ / (layer.art + ".svg");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Rounded up so that a part pixel is still covered: a width of 33.5 at scale 1.5 is 50.25, so
    // 51 pixels. At least 1, since an empty size cannot be rasterised.
    const int pw = std::max(1, static_cast<int>(std::ceil(layer.width * scale_)));
    const int ph = std::max(1, static_cast<int>(std::ceil(layer.height * scale_)));
    SDL_Surface* loaded = nullptr;
    // The loader leaks what it parsed of a text with no svg element: such a file is refused first.
    if (text.find("<svg") != std::string::npos) {
        // Reads the string in place without copying it, so the text must outlive the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        loaded = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        SDL_SetError("no svg element");
    }
    // Four bytes a pixel are required because the scan below reads each pixel as one Uint32.
    if (!loaded || loaded->w <= 0 || loaded->h <= 0 || loaded->format->BytesPerPixel != 4) {
        Log::warning("art: " + path.string() + " could not be drawn (" + SDL_GetError() +
                     "); the backdrop goes on without that layer");
        if (loaded) SDL_FreeSurface(loaded);
        return false;
    }
    // The rows from which the strip is opaque all the way down, read in the loader's own format.
    const Uint32 amask = loaded->format->Amask;
    // Climbs from the bottom row until one has a pixel that is not fully opaque. Of 100 rows with
    // 60 to 99 opaque the result is 60; if the bottom row already fails it stays 100, meaning no
    // opaque part. A format without an alpha mask skips the scan and is drawn blended throughout.
    int opaqueFrom = loaded->h;
    while (opaqueFrom > 0 && amask != 0) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(loaded->pixels) +
                                            static_cast<std::ptrdiff_t>(opaqueFrom - 1) * loaded->pitch);
        if (!std::all_of(row, row + loaded->w, [amask](Uint32 p) { return (p & amask) == amask; })) break;
        --opaqueFrom;
    }
    out.texture = SDL_CreateTextureFromSurface(r_, loaded);
    // Taken from the surface, not from the size asked for, as paint cuts its source rectangles
    // from these.
    out.width = loaded->w;
    out.height = loaded->h;
    out.opaqueFrom = opaqueFrom;
    SDL_FreeSurface(loaded);
    if (!out.texture) {
        Log::warning("art: " + path.string() + " could not be made a texture (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

bool BackdropPainter::paint(const Backdrop& backdrop, float cameraX) {
    // Another chapter's strips are not kept: a level shows one backdrop.
    if (backdrop.id() != shown_) {
        clear();
        shown_ = backdrop.id();
    }
    const std::vector<BackdropLayer>& layers = backdrop.layers();
    std::vector<const Strip*> strips;
    bool any = false;
    for (const BackdropLayer& layer : layers) {
        strips.push_back(strip(layer));
        any = any || strips.back();
    }
    // Nothing has been drawn up to here, so a false result leaves the frame as it was.
    if (!any) return false;
    const float canvasWidth = Canvas::referenceWidth;
    // Walked nearest first: what a nearer layer covers opaquely across the canvas is not drawn below it.
    float hiddenBelow = Canvas::referenceHeight;
    std::vector<float> visibleTo(layers.size(), hiddenBelow);
    for (std::size_t i = layers.size(); i-- > 0;) {
        visibleTo[i] = hiddenBelow;
        const BackdropLayer& l = layers[i];
        const Strip* s = strips[i];
        // Only a tiling layer, or a still one at least as wide as the canvas, can hide what is
        // behind it; a single scrolling copy may leave a side open. For example, a top of 400 with
        // opaque rows from 60 at scale 2 moves the line up to 430.
        const bool spans = l.tiles || (l.factor == 0.0f && l.width >= canvasWidth);
        if (s && spans && s->opaqueFrom < s->height)
            hiddenBelow = std::min(hiddenBelow, l.top + static_cast<float>(s->opaqueFrom) / scale_);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Strip* s = strips[i];
        if (!s) continue;
        const BackdropLayer& l = layers[i];
        // With the line at 430, a layer whose top is 100 needs 660 rows at scale 2, or its full
        // height if that is less. A layer starting below the line comes out negative, is clamped
        // to 0 and is skipped.
        const int rows =
            std::clamp(static_cast<int>(std::ceil((visibleTo[i] - l.top) * scale_)), 0, s->height);
        if (rows == 0) continue;
        // Rows above the split are blended, rows from it down are copied plain. When the strip is
        // cut off before its opaque part, everything is blended.
        const int split = std::min(s->opaqueFrom, rows);
        const float scroll = Backdrop::scroll(l, cameraX, WorldView::pixelsPerUnit);
        // Whole window pixels, so a copy is never resampled between two frames.
        const float first = std::round(Backdrop::firstCopy(l, scroll) * scale_) / scale_;
        // The texture's width, not the layer's, so neighbouring copies meet on whole pixels: 51
        // pixels at scale 1.5 step by 34.
        const float w = static_cast<float>(s->width) / scale_;
        for (float x = first; x < canvasWidth; x += w) {
            if (x + w > 0.0f) {
                if (split > 0) {
                    const SDL_Rect src{0, 0, s->width, split};
                    const SDL_FRect dst{x, l.top, w, static_cast<float>(split) / scale_};
                    SDL_SetTextureBlendMode(s->texture, SDL_BLENDMODE_BLEND);
                    SDL_RenderCopyF(r_, s->texture, &src, &dst);
                }
                if (rows > split) {
                    const SDL_Rect src{0, split, s->width, rows - split};
                    const SDL_FRect dst{x, l.top + static_cast<float>(split) / scale_, w,
                                        static_cast<float>(rows - split) / scale_};
                    SDL_SetTextureBlendMode(s->texture, SDL_BLENDMODE_NONE);
                    SDL_RenderCopyF(r_, s->texture, &src, &dst);
                }
            }
            if (!l.tiles) break;
        }
    }
    return true;
}
