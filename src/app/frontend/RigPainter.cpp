/*
 * Poses a skeleton at the current moment of a clip and lays the rig's pictures over its bones in
 * the order the rig lists them, so later parts cover earlier ones. Rigs and rasterised pictures
 * are made on first use and kept, and failures are remembered too, so a bad file costs one attempt
 * and one warning. A part whose picture fails is left out while the rest still draws; the stick
 * figure appears when the rig or the skeleton is missing.
 */
#include "app/frontend/RigPainter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include <SDL_image.h>

#include "app/frontend/Shapes.h"
#include "app/frontend/SvgArt.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
// Picture sizes are rounded up to this many pixels, so a growing figure does not rasterise every frame.
constexpr int sizeStep = 4;
// Textures kept before the cache starts over (every figure of a busy level at a few sizes).
constexpr std::size_t textureLimit = 768;
constexpr Color boneColor{0.62f, 0.48f, 0.9f, 1.0f};
constexpr Color outlineColor{0.05f, 0.05f, 0.08f, 0.9f};

// Rounds up to a whole pixel, then to a multiple of sizeStep, within 4 to 1024: 33.2 becomes 34,
// then (34 + 3) / 4 * 4 = 36.
int stepped(float px) {
    const int n = std::max(1, static_cast<int>(std::ceil(px)));
    return std::min(1024, (n + sizeStep - 1) / sizeStep * sizeStep);
}

Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Figure space (heights, y up, from the feet) to the canvas.
struct Place {
    Vec2 feet;
    float height;
    float facing;
    // Figure y grows upwards and canvas y downwards, hence the minus. With feet at (100, 200),
    // height 50 and facing -1, the point (0.2, 1) lands at (90, 150).
    Vec2 operator()(float x, float y) const { return {feet.x + facing * x * height, feet.y - y * height}; }
};

} // namespace

RigPainter::RigPainter(SDL_Renderer* renderer, std::filesystem::path artRoot)
    : r_(renderer), root_(std::move(artRoot)) {
}

// The renderer has to outlive this painter, because the cached textures belong to it and are
// destroyed here.
RigPainter::~RigPainter() {
    clear();
}

void RigPainter::clear() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

const FigureRig* RigPainter::rigOf(const std::string& artId) {
    auto it = rigs_.find(artId);
    if (it == rigs_.end()) {
        std::unique_ptr<FigureRig> rig;
        std::error_code ec;
        if (std::filesystem::is_regular_file(FigureRig::fileOf(root_, artId), ec)) {
            try {
                rig = std::make_unique<FigureRig>(FigureRig::load(root_, artId));
            } catch (const ContentError& e) {
                Log::warning(std::string("art: ") + e.what() + "; the figure is drawn as its bones");
            }
        }
        // A null rig is stored as well, so the disk is looked at once per id and a file added or
        // corrected later is not noticed by this painter.
        it = rigs_.emplace(artId, std::move(rig)).first;
    }
    return it->second.get();
}

SDL_Texture* RigPainter::texture(const std::string& art, int width, int height) {
    // Failure is remembered by art name alone: once one size fails, every later request for that
    // art returns null, whatever its size.
    if (broken_.contains(art)) return nullptr;
    const std::string key = art + '@' + std::to_string(width) + 'x' + std::to_string(height);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.texture;
    // Drops all textures at once, so a pointer from an earlier call must not be kept across this
    // one. draw() is done with one part's texture before it asks for the next.
    if (textures_.size() >= textureLimit) clear();
    SDL_Texture* made = nullptr;
    const auto path = SvgArt::fileFor(root_, art);
    if (path) {
        std::ifstream in(*path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("<svg") != std::string::npos) {
            // The stream reads straight from `text`, which must outlive it. The SVG loader leaves
            // the stream open, so it is closed here.
            SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (surface && surface->w > 0 && surface->h > 0) made = SDL_CreateTextureFromSurface(r_, surface);
            if (surface) SDL_FreeSurface(surface);
        }
    }
    if (!made) {
        broken_.insert(art);
        Log::warning("art: the rig part \"" + art + "\" could not be drawn" +
                     (path ? " (" + path->string() + ")" : std::string(" (no file)")));
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    textures_.emplace(key, Texture{made});
    return made;
}

// A flat ellipse of 20 points, a fifth as high as it is wide: height 100 and width 0.45 give radii
// of 22.5 and 4.5.
void RigPainter::shadow(const Figure& f, float width) {
    std::vector<Vec2> pts;
    const float rx = f.height * width * 0.5f, ry = f.height * width * 0.1f;
    for (int i = 0; i < 20; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 20.0f;
        pts.push_back({f.feet.x + std::cos(a) * rx, f.feet.y + std::sin(a) * ry});
    }
    Shapes::polygon(r_, pts, {0.0f, 0.0f, 0.0f, 0.28f * f.alpha});
}

void RigPainter::draw(const Figure& f) {
    if (f.height <= 0.0f || f.alpha <= 0.0f) return;
    const FigureRig* rig = rigOf(f.artId);
    if (!rig || !f.skeleton || f.skeleton->bones().empty()) {
        bareBones(f);
        return;
    }
    shadow(f, rig->shadow());
    const SkeletonPose pose = SkeletonPose::of(*f.skeleton, f.clip, f.time);
    const Place place{f.feet, f.height, f.facing >= 0.0f ? 1.0f : -1.0f};
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(r_, &sx, &sy);
    // Pictures are rasterised in window pixels so they stay sharp on a scaled canvas: a part 0.5
    // wide on an 80 pixel figure at scale 2 asks for 0.5 * 80 * 2 = 80 pixels.
    const float scale = std::max(0.25f, std::min(sx, sy));
    const Color c = Shapes::multiply(f.tint, {1, 1, 1, f.alpha});
    const SDL_Color body{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    const Uint8 glow = byte(std::clamp(f.flash, 0.0f, 1.0f) * 0.85f);
    const SDL_Color flash{glow, glow, glow, byte(c.a)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (const FigureRig::Part& part : rig->parts()) {
        const SkeletonPose::Bone* bone = pose.find(*f.skeleton, part.bone);
        if (!bone) continue;
        SDL_Texture* tex = texture(part.art, stepped(part.width * f.height * scale),
                                   stepped(part.height * f.height * scale));
        if (!tex) continue;
        // The picture's corners as the rest pose has them, turned and carried with the bone.
        const float turn = bone->turn * degToRad, cs = std::cos(turn), sn = std::sin(turn);
        SDL_Vertex v[4];
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            const float u = corners[i][0], w = corners[i][1];
            // Places the corner so that the picture's pivot falls on the part's offset: with pivot
            // 0.5 and width 0.2 the sides lie 0.1 either way. Picture rows run downwards while
            // figure y runs up, so the height term is subtracted.
            const float qx = part.offsetX + (u - part.pivotX) * part.width;
            const float qy = part.offsetY - (w - part.pivotY) * part.height;
            // The turn is applied in figure space, before place() mirrors x, so a figure facing
            // left needs no angles or texture coordinates of its own.
            const Vec2 p = place(bone->x + qx * cs - qy * sn, bone->y + qx * sn + qy * cs);
            v[i].position = {p.x, p.y};
            v[i].color = body;
            v[i].tex_coord = {u, w};
        }
        SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
        // The same quad is added on top of itself to brighten it; a full flash gives 0.85 * 255,
        // so a glow of 217.
        if (glow > 0) {
            for (SDL_Vertex& vertex : v)
                vertex.color = flash;
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
            SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
            // The texture is shared through the cache, so additive blending left on would spoil
            // its next normal draw.
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
    }
}

void RigPainter::bareBones(const Figure& f) {
    shadow(f, 0.45f);
    const Place place{f.feet, f.height, f.facing >= 0.0f ? 1.0f : -1.0f};
    Color c =
        Shapes::lerp(Shapes::multiply(boneColor, f.tint), Color::white(), std::clamp(f.flash, 0.0f, 1.0f));
    // Fades after the mix towards white, so a flash cannot bring back the opacity of a fading
    // figure.
    c.a *= f.alpha;
    const float width = std::max(3.0f, f.height * 0.07f);
    if (!f.skeleton || f.skeleton->bones().empty()) {
        // Nothing to pose: a plain upright body.
        Shapes::line(r_, place(0, 0.1f), place(0, 0.8f), f.height * 0.25f, outlineColor);
        Shapes::line(r_, place(0, 0.1f), place(0, 0.8f), f.height * 0.25f - 3.0f, c);
        return;
    }
    const SkeletonPose pose = SkeletonPose::of(*f.skeleton, f.clip, f.time);
    for (const SkeletonPose::Bone& b : pose.bones()) {
        Shapes::line(r_, place(b.x, b.y), place(b.tipX, b.tipY), width + 3.0f, outlineColor);
        Shapes::line(r_, place(b.x, b.y), place(b.tipX, b.tipY), width, c);
    }
}
