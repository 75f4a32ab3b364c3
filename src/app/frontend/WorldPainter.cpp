/*
 * Paints the game world behind the interface in three passes: scenery, then the sprites and
 * figures of the loaded scenes, then sparks, health bars and floating numbers on top. The view
 * converts world units, where y points up, to canvas pixels, where y points down, so tops are
 * found by adding in the world and subtracting on the canvas. A picture is tried as a built-in
 * shape before the sprite cache is asked, while figures take their own path through the rig
 * painter.
 */
#include "app/frontend/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "app/frontend/ArtCatalogue.h"
#include "app/frontend/Shapes.h"
#include "app/frontend/SpriteCache.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Backdrop.h"
#include "platform/render/DrawList.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/FloatingNumber.h"
#include "platform/render/HealthBar.h"
#include "platform/render/Sparks.h"
#include "platform/ui/Canvas.h"

namespace {

using S = Shapes;
constexpr float pi = std::numbers::pi_v<float>;
constexpr Color outlineColor{0.05f, 0.05f, 0.08f, 0.9f};

// A polygon of 20 points, one every 18 degrees, stands in for the curve.
void ellipse(SDL_Renderer* r, Vec2 c, float rx, float ry, Color color) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 20; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 20.0f;
        pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    S::polygon(r, pts, color);
}

// Height of the hills at a canvas x, seen with the given parallax factor.
float hill(float canvasX, float cameraX, float factor, float base, float amplitude, float phase) {
    // The factor slows the scroll: at 0.3, a camera move of 10 units shifts the hills by 3. The
    // sine weights add up to 1, so the outline stays within the amplitude on either side of the
    // base.
    const float wx = (canvasX - Canvas::referenceWidth * 0.5f) / WorldView::pixelsPerUnit + cameraX * factor;
    return base -
           amplitude * (0.6f * std::sin(wx * 0.33f + phase) + 0.3f * std::sin(wx * 0.87f + phase * 2.1f) +
                        0.1f * std::sin(wx * 2.3f + phase * 0.7f));
}

// The margin of 50 keeps things that are just past the edge from being dropped too early.
bool offCanvas(const Rect& b) {
    return b.xMax() < -50 || b.x > Canvas::referenceWidth + 50 || b.yMax() < -50 ||
           b.y > Canvas::referenceHeight + 50;
}

} // namespace

WorldPainter::WorldPainter(SDL_Renderer* renderer, SpriteCache* sprites, TextCache* text)
    : r_(renderer), sprites_(sprites), text_(text), layers_(renderer),
      rigs_(renderer, ArtCatalogue::defaultRoot()), backdrop_(renderer, Resources::root() / "art") {
}

void WorldPainter::paint(const WorldView& view) {
    background(view);
    pictures(view);
    feedback(view);
}

void WorldPainter::background(const WorldView& view) {
    // Only a backdrop that reports it was painted replaces the drawn scenery; otherwise the code
    // below runs as if there were none.
    if (const Backdrop* backdrop = Backdrop::current())
        if (backdrop_.paint(*backdrop, view.camera().x)) return;
    const float w = Canvas::referenceWidth, h = Canvas::referenceHeight;
    // Opaque fills, drawn without blending.
    S::verticalGradient(r_, {0, 0, w, h * 0.62f}, {0.16f, 0.2f, 0.4f, 1}, {0.86f, 0.62f, 0.52f, 1});
    S::rect(r_, {0, h * 0.62f, w, h * 0.38f}, {0.2f, 0.26f, 0.27f, 1});
    const float camX = view.camera().x;
    // Moves at a fiftieth of the camera's speed, slower than the farthest hills, so it seems more
    // distant.
    S::circle(r_, {930.0f - camX * 0.02f * WorldView::pixelsPerUnit, 210.0f}, 58.0f,
              {1.0f, 0.88f, 0.62f, 0.85f});
    struct Hills {
        float factor, base, amplitude, phase;
        Color top, bottom;
    };
    // Ordered from far to near, because each range is painted over the one before it. The factors
    // grow in the same order, so near hills scroll faster.
    static const Hills hills[] = {
        {0.12f, 360.0f, 80.0f, 0.4f, {0.36f, 0.32f, 0.5f, 1}, {0.3f, 0.28f, 0.42f, 1}},
        {0.3f, 430.0f, 50.0f, 2.2f, {0.25f, 0.33f, 0.38f, 1}, {0.2f, 0.27f, 0.3f, 1}},
        {0.55f, 490.0f, 30.0f, 4.1f, {0.18f, 0.3f, 0.24f, 1}, {0.14f, 0.22f, 0.18f, 1}},
    };
    // The hills are rasterised once and copied as the camera scrolls them.
    for (int i = 0; i < 3; ++i) {
        // For the first range the hidden limit is 430 + 50 = 480, for the second 490 + 30 = 520,
        // and for the last the canvas bottom.
        const Hills& k = hills[i];
        // The next range's lowest point: below it, that range covers this one.
        const float hidden = i < 2 ? hills[i + 1].base + hills[i + 1].amplitude : h;
        // Leaves 2 pixels above the highest possible crest: 360 - 80 - 2 = 278 for the first
        // range.
        const float top = std::floor(k.base - k.amplitude - 2.0f);
        const float scroll = camX * k.factor * WorldView::pixelsPerUnit;
        layers_.draw(
            1 + i, scroll, {0, top, w, h - top},
            [this, &k, h](float offset, float left, float right, float dx, float dy) {
                // Undoes the scroll formula above to get back the camera position that belongs to
                // this offset, so a range's factor must not be zero.
                const float cam = offset / (k.factor * WorldView::pixelsPerUnit);
                std::vector<Vec2> line;
                // Samples run past both sides, so the outline has no gap at the edges of the
                // rasterised part.
                for (float x = left - 16.0f; x <= right + 16.0f; x += 16.0f)
                    line.push_back({x + dx, hill(x, cam, k.factor, k.base, k.amplitude, k.phase) + dy});
                S::skyline(r_, line, h + dy, k.top, k.bottom);
            },
            hidden);
    }
}

// These names must match the branches of builtIn(): a shape added in one place has to be added in
// the other.
bool WorldPainter::hasBuiltIn(const std::string& art) {
    for (const char* name :
         {"world/floor", "effect/tornado", "effect/flurry", "effect/blast", "effect/wave", "effect/pet-beam"})
        if (art == name) return true;
    return false;
}

void WorldPainter::pictures(const WorldView& view) {
    for (const SpriteRenderer* s : DrawList::ofLoadedScenes()) {
        // Figures are sprite renderers too, so they must be picked out first or they would be
        // drawn as flat pictures.
        if (const auto* figure = dynamic_cast<const FigureRenderer*>(s)) {
            this->figure(view, *figure);
            continue;
        }
        const Vec3 c = s->worldCentre(), size = s->worldSize();
        // World y points up, so the top edge is the centre plus half the height: centre (2, 1) and
        // size (4, 2) give (0, 2).
        const Vec2 topLeft = view.toCanvas(c.x - size.x * 0.5f, c.y + size.y * 0.5f);
        const Rect b{topLeft.x, topLeft.y, WorldView::pixels(size.x), WorldView::pixels(size.y)};
        if (offCanvas(b)) continue;
        if (!builtIn(view, s->sprite(), b)) sprites_->draw(s->sprite(), b, s->tint());
    }
}

// Returns false without drawing for a name it does not know, which sends the caller to the sprite
// cache.
bool WorldPainter::builtIn(const WorldView& view, const std::string& art, const Rect& b) {
    const float t = Time::unscaledTime();
    const Vec2 c = b.center();
    if (art == "world/floor") {
        // A floor wider than the view is the ground itself: it goes down to the bottom edge.
        const Rect body = b.width > Canvas::referenceWidth
                              ? Rect{b.x, b.y, b.width, std::max(b.height, Canvas::referenceHeight - b.y)}
                              : b;
        S::verticalGradient(r_, body, {0.3f, 0.22f, 0.16f, 1}, {0.16f, 0.12f, 0.09f, 1});
        S::rect(r_, {b.x, b.y, b.width, std::min(10.0f, b.height)}, {0.3f, 0.55f, 0.25f, 1});
        S::rect(r_, {b.x, b.y + std::min(10.0f, b.height), b.width, std::min(4.0f, b.height)},
                {0.2f, 0.38f, 0.17f, 1});
        // Stones every world unit, fixed to the world so they scroll with it.
        const float step = WorldView::pixelsPerUnit;
        // Finds the first stone at or right of the floor's left edge. With a step of 100, the
        // world origin at 30 and the edge at 250, the remainder is 20 and the stone goes to 330.
        // The outer fmod brings the result back below one step when the edge lies left of the
        // origin or exactly on a stone.
        const float first = b.x + std::fmod(step - std::fmod(b.x - view.toCanvas(0, 0).x, step), step);
        for (float x = first; x < b.xMax(); x += step)
            S::rect(r_, {x, b.y + 22, step * 0.45f, 6}, {0.22f, 0.16f, 0.12f, 1});
    } else if (art == "effect/tornado") {
        // Four rings at 20, 40, 60 and 80 percent of the height narrow from 0.5 to 0.26 of the
        // width. Adding the index to the sine's angle makes them sway out of step.
        for (int i = 0; i < 4; ++i) {
            const float k = static_cast<float>(i) / 4.0f;
            const float wobble = std::sin(t * 14.0f + static_cast<float>(i)) * b.width * 0.08f;
            S::ring(r_, {c.x + wobble, b.y + b.height * (0.2f + 0.2f * static_cast<float>(i))},
                    b.width * (0.5f - 0.08f * static_cast<float>(i)), 5.0f,
                    {0.75f, 0.95f, 1.0f, 0.55f - 0.1f * k});
        }
    } else if (art == "effect/flurry") {
        // Each stroke climbs 20 pixels from left to right, at a quarter, half and three quarters
        // of the height.
        for (int i = 0; i < 3; ++i) {
            const float y = b.y + b.height * (0.25f + 0.25f * static_cast<float>(i));
            S::line(r_, {b.x, y + 10}, {b.xMax(), y - 10}, 6.0f, {1.0f, 0.95f, 0.7f, 0.6f});
        }
    } else if (art == "effect/pet-beam") {
        S::verticalGradient(r_, b, {0.8f, 0.6f, 1.0f, 0.15f}, {0.9f, 0.75f, 1.0f, 0.55f});
    } else if (art == "effect/blast" || art == "effect/wave") {
        // The smaller, brighter ellipse comes second so that it lies on top as the core.
        ellipse(r_, c, b.width * 0.5f, b.height * 0.5f, {0.45f, 0.85f, 1.0f, 0.35f});
        ellipse(r_, c, b.width * 0.3f, b.height * 0.3f, {0.85f, 0.97f, 1.0f, 0.5f});
    } else {
        return false;
    }
    return true;
}

void WorldPainter::figure(const WorldView& view, const FigureRenderer& renderer) {
    const SkeletonAnimation* s = renderer.gameObject().getComponent<SkeletonAnimation>();
    RigPainter::Figure f;
    f.artId = renderer.sprite();
    // Without a skeleton animation the figure keeps its default skeleton, clip and time, and is
    // still handed to the rig painter.
    if (s) {
        f.skeleton = s->data();
        f.clip = s->currentClip();
        f.time = s->currentTime();
    }
    f.feet = view.toCanvas(renderer.transform().position());
    f.height = WorldView::pixels(renderer.worldSize().y);
    f.facing = renderer.facing();
    f.tint = renderer.tint();
    // A struck fighter flashes white for a moment.
    f.flash = renderer.flash();
    // The margin is the figure's own height on each side, so a wide pose is not cut off as its
    // feet leave the canvas.
    if (f.feet.x < -f.height || f.feet.x > Canvas::referenceWidth + f.height) return;
    rigs_.draw(f);
}

namespace {
// Segments a..g of a seven-segment digit, lit per digit.
constexpr unsigned char segmentsOf[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
} // namespace

// Centres the text on the point. Without a text cache or a font it falls back to digits made of
// lines.
void WorldPainter::number(const std::string& text, Vec2 centre, float height, Color color) {
    if (!text_ || !text_->hasFont()) {
        digits(text, centre, height, color);
        return;
    }
    // The font's glyphs in a dark rim: one white texture, drawn offset in the rim colour, then tinted.
    const int size = static_cast<int>(height * 1.25f);
    // A height of 30 gives size 37, since the half is cut off. The division of width and line
    // height by two centres the text at that size.
    const Vec2 at{centre.x - text_->width(text, size) * 0.5f, centre.y - text_->lineHeight(size) * 0.5f};
    const Color rim{0.08f, 0.04f, 0.04f, color.a * 0.85f};
    const float d = std::max(1.5f, height * 0.08f);
    // Eight offset copies form the rim and must precede the coloured one, which covers their
    // middle. The text cache keys by text and size, not colour, so all nine draws share one
    // texture.
    for (const Vec2 o : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d}, Vec2{d, d},
                         Vec2{-d, d}, Vec2{d, -d}})
        text_->draw(text, size, rim, {at.x + o.x, at.y + o.y});
    text_->draw(text, size, color, at);
}

void WorldPainter::digits(const std::string& text, Vec2 centre, float height, Color color) {
    const float w = height * 0.5f, gap = height * 0.18f;
    // There is one gap fewer than there are characters: two digits of height 30 take 2 * 20.4 -
    // 5.4 = 35.4.
    const float total = static_cast<float>(text.size()) * (w + gap) - gap;
    const float stroke = std::max(2.0f, height * 0.16f);
    const Color rim{0.05f, 0.03f, 0.03f, color.a * 0.9f};
    float x = centre.x - total * 0.5f;
    const float top = centre.y - height * 0.5f, mid = centre.y, bottom = centre.y + height * 0.5f;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        // Bit i of the mask lights seg[i], so the order of the seven lines below is tied to the
        // table.
        const unsigned char on = segmentsOf[c - '0'];
        const std::pair<Vec2, Vec2> seg[7] = {{{x, top}, {x + w, top}},        {{x + w, top}, {x + w, mid}},
                                              {{x + w, mid}, {x + w, bottom}}, {{x, bottom}, {x + w, bottom}},
                                              {{x, mid}, {x, bottom}},         {{x, top}, {x, mid}},
                                              {{x, mid}, {x + w, mid}}};
        // All rims of a digit go down before its strokes; otherwise a segment's rim would cut into
        // its lit neighbours.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 7; ++i)
                if (on & (1u << i))
                    S::line(r_, seg[i].first, seg[i].second, pass == 0 ? stroke + 3.0f : stroke,
                            pass == 0 ? rim : color);
        x += w + gap;
    }
}

void WorldPainter::feedback(const WorldView& view) {
    if (const Sparks* sparks = Sparks::current()) {
        for (const Sparks::Burst& b : sparks->bursts()) {
            // Progress from 0 to 1 over the burst's life; it drives reach, fall, size and fading
            // together.
            const float k = std::clamp(Sparks::age(b) / Sparks::lifeTime, 0.0f, 1.0f);
            for (int i = 0; i < b.count; ++i) {
                const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(b.count) + 0.4f;
                // The sparks start at a quarter of the reach and spread to all of it, with three
                // lengths of 0.7, 1 and 1.3 in turn. At half life, size 2 and the middle length
                // give 2 * 0.625 = 1.25 units.
                const float reach = b.size * (0.25f + 0.75f * k) * (0.7f + 0.3f * static_cast<float>(i % 3));
                // The circle is flattened to 0.8 and sinks with the square of progress, so sparks
                // drop faster towards the end.
                const Vec2 p = view.toCanvas(b.at.x + std::cos(a) * reach,
                                             b.at.y + std::sin(a) * reach * 0.8f - 0.4f * k * k);
                Color c = b.color;
                c.a = 1.0f - k;
                S::circle(r_, p, std::max(2.0f, 8.0f * (1.0f - k)), c);
                S::circle(r_, p, std::max(1.0f, 3.5f * (1.0f - k)), {1.0f, 1.0f, 0.95f, c.a});
            }
        }
    }
    for (const HealthBar* bar : SceneManager::findObjectsOfType<HealthBar>()) {
        if (!bar->isActiveAndEnabled() || !bar->shown()) continue;
        const Vec3 pos = bar->transform().position();
        const Vec2 top = view.toCanvas(pos.x, pos.y + bar->height());
        const float w = bar->boss() ? 110.0f : 70.0f, h = bar->boss() ? 10.0f : 7.0f;
        // The bar's lower edge sits on the anchor point, so a taller boss bar grows upwards.
        const Rect back{top.x - w * 0.5f, top.y - h, w, h};
        if (offCanvas(back)) continue;
        S::rect(r_, {back.x - 2, back.y - 2, back.width + 4, back.height + 4}, outlineColor);
        S::rect(r_, back, {0.25f, 0.08f, 0.08f, 1});
        // The left edge is fixed and only the width shrinks: half health on a 70 pixel bar leaves
        // 35.
        S::rect(r_, {back.x, back.y, back.width * bar->fraction(), back.height},
                bar->boss() ? Color{0.85f, 0.15f, 0.65f, 1} : Color{0.95f, 0.2f, 0.15f, 1});
    }
    for (const FloatingNumber* n : SceneManager::findObjectsOfType<FloatingNumber>()) {
        if (!n->isActiveAndEnabled()) continue;
        const std::string& text = n->shownText();
        if (text.empty()) continue;
        // Floats up and fades out over its time on screen.
        const float life = n->showTime() > 0.0f ? n->showTime() : 0.8f;
        // The fallback of 0.8 above keeps this from dividing by zero when no show time is set.
        const float k = std::clamp(n->age() / life, 0.0f, 1.0f);
        const Vec3 pos = n->transform().position();
        Color c = n->tint();
        // Opaque for the first 60 percent, then a straight fade: at 0.8 the alpha is 0.5.
        c.a = k < 0.6f ? 1.0f : 1.0f - (k - 0.6f) / 0.4f;
        const bool strong = c.g < 0.5f; // red: a heavy blow
        // The number climbs 0.9 world units over its life, added here for drawing without moving
        // its transform.
        number(text, view.toCanvas(pos.x, pos.y + 0.9f * k), strong ? 30.0f : 22.0f, c);
    }
}
