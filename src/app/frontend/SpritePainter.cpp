/*
 * Paints a sprite, known only by its name, into a box. A picture from the art folder is preferred,
 * then a drawing built from simple shapes, and last a labelled placeholder. The built-in drawings
 * are found by walking an ordered table of name patterns, where the first match wins, and many of
 * them read further words in the name to pick a colour or a glyph. Each drawer gets one context
 * with the renderer, box, tint, name and text cache, and places its shapes mostly by fractions of
 * the box, so the drawing scales with it. Shapes are painted back to front, so their order
 * matters.
 */
#include "app/frontend/SpritePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "app/frontend/Shapes.h"
#include "app/frontend/TextCache.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"

namespace {

using S = Shapes;
constexpr float pi = std::numbers::pi_v<float>;

// What a drawer needs for one call. The name is held by reference, so a context must not outlive
// the string given to draw. The text cache may be null, which placeholder checks for.
struct Ctx {
    SDL_Renderer* r;
    Rect box;
    Color tint;
    const std::string& name;
    TextCache* text;

    // A point in the box by fractions of its size.
    Vec2 at(float fx, float fy) const { return {box.x + box.width * fx, box.y + box.height * fy}; }
    // The square centred in the box, for icons that must not stretch.
    Rect square(float scale = 1.0f) const {
        // A 100 by 60 box at the origin with scale 0.8 gives a side of 48, placed at (26, 6).
        const float side = std::min(box.width, box.height) * scale;
        return {box.center().x - side / 2, box.center().y - side / 2, side, side};
    }
    float side() const { return std::min(box.width, box.height); }
    // Helpers such as gem and bolt call this themselves, so they must be handed untinted colours,
    // or the tint would be applied twice.
    Color c(Color base) const { return S::multiply(base, tint); }
};

using Drawer = std::function<void(const Ctx&)>;

// The same mapping as Ctx::at but for any rectangle, so that a glyph can be drawn in a smaller box
// inside the sprite's. (0, 0) is the top left and y grows downwards; fractions outside 0 to 1 are
// not clamped.
Vec2 in(const Rect& b, float fx, float fy) {
    return {b.x + b.width * fx, b.y + b.height * fy};
}

// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// bytes above 127 can be.
std::string upper(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Case-sensitive, and it finds the word anywhere, the folder part of the name included: "boss/x"
// has "boss".
bool has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

// Corners alternate between the two radii, starting at -pi / 2, which is straight up since y grows
// downwards. Five points give ten corners, 36 degrees apart.
std::vector<Vec2> star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -pi / 2 + pi * i / points;
        const float rad = i % 2 == 0 ? outer : inner;
        v.push_back({centre.x + std::cos(a) * rad, centre.y + std::sin(a) * rad});
    }
    return v;
}

// ---- icons ---------------------------------------------------------------------------------------------

void coin(const Ctx& x, const Rect& b) {
    const Vec2 c = b.center();
    // The shorter side sets the radius, so the coin stays round in any box. The face covers 86% of
    // it and leaves the rest of the first circle as a rim.
    const float rad = std::min(b.width, b.height) * 0.45f;
    S::circle(x.r, c, rad, x.c({0.62f, 0.42f, 0.05f, 1}));
    S::circle(x.r, c, rad * 0.86f, x.c({1.0f, 0.8f, 0.2f, 1}));
    S::ring(x.r, c, rad * 0.62f, rad * 0.1f, x.c({0.8f, 0.58f, 0.1f, 1}));
    S::circle(x.r, {c.x - rad * 0.35f, c.y - rad * 0.35f}, rad * 0.16f, x.c({1, 0.97f, 0.75f, 0.9f}));
}

// Layers from back to front: a rim, the body inset within it, a band across the top, the lower
// triangle and a small glint. Only the glint ignores the base colour. The base must come untinted.
void gem(const Ctx& x, const Rect& b, Color base) {
    const std::vector<Vec2> outline = {in(b, 0.3f, 0.12f), in(b, 0.7f, 0.12f), in(b, 0.92f, 0.38f),
                                       in(b, 0.5f, 0.92f), in(b, 0.08f, 0.38f)};
    S::polygon(x.r, outline, x.c(S::shade(base, 0.6f)));
    const std::vector<Vec2> inner = {in(b, 0.34f, 0.18f), in(b, 0.66f, 0.18f), in(b, 0.84f, 0.39f),
                                     in(b, 0.5f, 0.84f), in(b, 0.16f, 0.39f)};
    S::polygon(x.r, inner, x.c(base));
    S::polygon(x.r, {in(b, 0.34f, 0.18f), in(b, 0.66f, 0.18f), in(b, 0.84f, 0.39f), in(b, 0.16f, 0.39f)},
               x.c(S::shade(base, 1.35f)));
    S::polygon(x.r, {in(b, 0.16f, 0.39f), in(b, 0.84f, 0.39f), in(b, 0.5f, 0.84f)}, x.c(base));
    S::polygon(x.r, {in(b, 0.38f, 0.22f), in(b, 0.5f, 0.22f), in(b, 0.42f, 0.34f)}, x.c({1, 1, 1, 0.7f}));
}

// Two triangles pointing opposite ways, with a small four-sided piece over the place where they
// meet so that no gap shows.
void bolt(const Ctx& x, const Rect& b, Color base) {
    S::polygon(x.r, {in(b, 0.62f, 0.04f), in(b, 0.2f, 0.58f), in(b, 0.52f, 0.52f)}, x.c(base));
    S::polygon(x.r, {in(b, 0.46f, 0.44f), in(b, 0.8f, 0.42f), in(b, 0.36f, 0.96f)}, x.c(base));
    S::polygon(x.r, {in(b, 0.46f, 0.42f), in(b, 0.54f, 0.42f), in(b, 0.52f, 0.55f), in(b, 0.44f, 0.55f)},
               x.c(base));
}

void heart(const Ctx& x, const Rect& b, Color base) {
    // With this radius the circles span 0.06 to 0.54 and 0.46 to 0.94 of the width, so they
    // overlap in the middle, and the triangle below closes the shape. The radius follows the width
    // alone, so the box should be square.
    const float rad = b.width * 0.24f;
    S::circle(x.r, in(b, 0.3f, 0.36f), rad, x.c(base));
    S::circle(x.r, in(b, 0.7f, 0.36f), rad, x.c(base));
    S::polygon(x.r, {in(b, 0.08f, 0.44f), in(b, 0.92f, 0.44f), in(b, 0.5f, 0.9f)}, x.c(base));
}

// The same outline twice, the second one inset, so the first shows around it as a border.
void shield(const Ctx& x, const Rect& b, Color base) {
    const std::vector<Vec2> p = {in(b, 0.15f, 0.12f), in(b, 0.5f, 0.05f), in(b, 0.85f, 0.12f),
                                 in(b, 0.82f, 0.55f), in(b, 0.5f, 0.95f), in(b, 0.18f, 0.55f)};
    S::polygon(x.r, p, x.c(S::shade(base, 0.6f)));
    const std::vector<Vec2> q = {in(b, 0.23f, 0.18f), in(b, 0.5f, 0.12f), in(b, 0.77f, 0.18f),
                                 in(b, 0.75f, 0.53f), in(b, 0.5f, 0.86f), in(b, 0.25f, 0.53f)};
    S::polygon(x.r, q, x.c(base));
}

// Only the blade takes the base colour; the guard and the grip keep their browns. The guard is
// painted over the lower part of the blade.
void sword(const Ctx& x, const Rect& b, Color base) {
    const float w = b.width;
    S::line(x.r, in(b, 0.25f, 0.78f), in(b, 0.85f, 0.15f), w * 0.12f, x.c(base));
    S::line(x.r, in(b, 0.15f, 0.6f), in(b, 0.42f, 0.88f), w * 0.09f, x.c({0.6f, 0.45f, 0.2f, 1}));
    S::line(x.r, in(b, 0.24f, 0.8f), in(b, 0.12f, 0.92f), w * 0.1f, x.c({0.45f, 0.3f, 0.15f, 1}));
}

void clock(const Ctx& x, const Rect& b) {
    const Vec2 c = b.center();
    const float rad = b.width * 0.44f;
    S::circle(x.r, c, rad, x.c({0.25f, 0.3f, 0.4f, 1}));
    S::circle(x.r, c, rad * 0.82f, x.c({0.95f, 0.95f, 0.9f, 1}));
    // The longer hand points up and the shorter one right, so the clock reads three.
    S::line(x.r, c, {c.x, c.y - rad * 0.6f}, rad * 0.12f, x.c({0.2f, 0.2f, 0.25f, 1}));
    S::line(x.r, c, {c.x + rad * 0.45f, c.y}, rad * 0.12f, x.c({0.2f, 0.2f, 0.25f, 1}));
}

void trophy(const Ctx& x, const Rect& b) {
    const Color gold{1.0f, 0.78f, 0.2f, 1};
    // The handles go first so that the cup, painted next, hides the part of each ring that lies
    // inside it.
    S::ring(x.r, in(b, 0.22f, 0.32f), b.width * 0.14f, b.width * 0.05f, x.c(gold));
    S::ring(x.r, in(b, 0.78f, 0.32f), b.width * 0.14f, b.width * 0.05f, x.c(gold));
    S::polygon(x.r, {in(b, 0.22f, 0.12f), in(b, 0.78f, 0.12f), in(b, 0.66f, 0.55f), in(b, 0.34f, 0.55f)},
               x.c(gold));
    S::rect(x.r, {in(b, 0.45f, 0.55f).x, in(b, 0.45f, 0.55f).y, b.width * 0.1f, b.height * 0.2f}, x.c(gold));
    S::rect(x.r, {in(b, 0.28f, 0.75f).x, in(b, 0.28f, 0.75f).y, b.width * 0.44f, b.height * 0.12f},
            x.c({0.55f, 0.35f, 0.15f, 1}));
}

void skipTicket(const Ctx& x, const Rect& b) {
    S::roundedRect(x.r, {b.x + b.width * 0.05f, b.y + b.height * 0.2f, b.width * 0.9f, b.height * 0.6f},
                   b.height * 0.1f, x.c({0.3f, 0.75f, 0.9f, 1}));
    const Color dark = x.c({0.05f, 0.2f, 0.35f, 1});
    // Two triangles side by side, the second starting where the first one's tip ends, make a
    // fast-forward sign.
    S::polygon(x.r, {in(b, 0.25f, 0.33f), in(b, 0.5f, 0.5f), in(b, 0.25f, 0.67f)}, dark);
    S::polygon(x.r, {in(b, 0.5f, 0.33f), in(b, 0.75f, 0.5f), in(b, 0.5f, 0.67f)}, dark);
}

void expStar(const Ctx& x, const Rect& b) {
    // Both stars have nearly the same ratio of inner to outer radius (0.2 / 0.46 and 0.13 / 0.3,
    // about 0.43), so the paler one sits inside as an even inset.
    S::polygon(x.r, star(b.center(), b.width * 0.46f, b.width * 0.2f, 5), x.c({0.4f, 0.75f, 1.0f, 1}));
    S::polygon(x.r, star(b.center(), b.width * 0.3f, b.width * 0.13f, 5), x.c({0.8f, 0.93f, 1.0f, 1}));
}

// ---- items and skills ------------------------------------------------------------------------------------

void itemGlyph(const Ctx& x, const Rect& b, const std::string& word, Color tone) {
    // c already holds the tint and is for direct shape calls; gem is given tone instead, because
    // it tints by itself.
    const Color c = x.c(tone);
    // Words are tested in upper case and the first one found decides, so the caller must pass an
    // upper-cased name. Words also match inside longer ones: EARRING would be drawn as a ring.
    if (has(word, "ARMOR")) {
        S::polygon(x.r,
                   {in(b, 0.2f, 0.2f), in(b, 0.4f, 0.12f), in(b, 0.6f, 0.12f), in(b, 0.8f, 0.2f),
                    in(b, 0.86f, 0.42f), in(b, 0.72f, 0.45f), in(b, 0.7f, 0.88f), in(b, 0.3f, 0.88f),
                    in(b, 0.28f, 0.45f), in(b, 0.14f, 0.42f)},
                   c);
    } else if (has(word, "SHOE")) {
        S::rect(x.r, {in(b, 0.3f, 0.15f).x, in(b, 0.3f, 0.15f).y, b.width * 0.28f, b.height * 0.55f}, c);
        S::roundedRect(x.r, {in(b, 0.3f, 0.6f).x, in(b, 0.3f, 0.6f).y, b.width * 0.52f, b.height * 0.24f},
                       b.height * 0.1f, c);
    } else if (has(word, "RING")) {
        S::ring(x.r, in(b, 0.5f, 0.58f), b.width * 0.28f, b.width * 0.08f, c);
        // The stone's box ends at 0.36 of the height and the band starts at about 0.3, so the
        // stone overlaps the band instead of floating above it.
        gem(x, {in(b, 0.36f, 0.08f).x, in(b, 0.36f, 0.08f).y, b.width * 0.28f, b.height * 0.28f}, tone);
    } else if (has(word, "AMULET")) {
        S::line(x.r, in(b, 0.25f, 0.12f), in(b, 0.5f, 0.55f), b.width * 0.05f, c);
        S::line(x.r, in(b, 0.75f, 0.12f), in(b, 0.5f, 0.55f), b.width * 0.05f, c);
        // The pendant reaches up to 0.48, which covers the point at 0.55 where the two cords meet.
        S::circle(x.r, in(b, 0.5f, 0.66f), b.width * 0.18f, c);
        S::circle(x.r, in(b, 0.5f, 0.66f), b.width * 0.09f, x.c({1, 1, 1, 0.6f}));
    } else if (has(word, "PANTS")) {
        S::rect(x.r, {in(b, 0.25f, 0.15f).x, in(b, 0.25f, 0.15f).y, b.width * 0.5f, b.height * 0.18f}, c);
        // The legs start at 0.3, above the waistband's lower edge at 0.33, so no seam shows;
        // between them a gap is left from 0.49 to 0.51.
        S::polygon(x.r, {in(b, 0.25f, 0.3f), in(b, 0.49f, 0.3f), in(b, 0.45f, 0.88f), in(b, 0.25f, 0.88f)},
                   c);
        S::polygon(x.r, {in(b, 0.51f, 0.3f), in(b, 0.75f, 0.3f), in(b, 0.75f, 0.88f), in(b, 0.55f, 0.88f)},
                   c);
    } else if (has(word, "GLOVE")) {
        S::roundedRect(x.r, {in(b, 0.3f, 0.2f).x, in(b, 0.3f, 0.2f).y, b.width * 0.4f, b.height * 0.55f},
                       b.width * 0.12f, c);
        S::circle(x.r, in(b, 0.26f, 0.52f), b.width * 0.1f, c);
        // Shades c, which is already tinted, so it does not go through x.c again.
        S::rect(x.r, {in(b, 0.32f, 0.74f).x, in(b, 0.32f, 0.74f).y, b.width * 0.36f, b.height * 0.12f},
                S::shade(c, 0.7f));
    } else if (has(word, "SCROLL")) {
        // The paper keeps its own colour; only the two rollers show the item's tone.
        S::rect(x.r, {in(b, 0.25f, 0.22f).x, in(b, 0.25f, 0.22f).y, b.width * 0.5f, b.height * 0.56f},
                x.c({0.95f, 0.88f, 0.7f, 1}));
        S::line(x.r, in(b, 0.2f, 0.22f), in(b, 0.8f, 0.22f), b.height * 0.1f, c);
        S::line(x.r, in(b, 0.2f, 0.78f), in(b, 0.8f, 0.78f), b.height * 0.1f, c);
        for (float fy : {0.38f, 0.5f, 0.62f})
            S::rect(x.r, {in(b, 0.32f, fy).x, in(b, 0.32f, fy).y, b.width * 0.36f, b.height * 0.035f},
                    x.c({0.45f, 0.35f, 0.25f, 1}));
    } else {
        // An item with no known word still gets a picture, a gem in its tone.
        gem(x, {in(b, 0.22f, 0.22f).x, in(b, 0.22f, 0.22f).y, b.width * 0.56f, b.height * 0.56f}, tone);
    }
}

// The rarity frame of an item's slot; returns where its picture goes.
Rect itemFrame(const Ctx& x) {
    // Paints the frame as well as measuring it, so it must run before whatever goes inside. In a
    // 100 by 100 box the frame is 96 wide, the dark inside about 82.6, and the returned picture
    // area about 66.
    const Rect b = x.square(0.96f);
    const Color rarity = SpritePainter::rarityColor(x.name);
    S::roundedRect(x.r, b, b.width * 0.12f, x.c(S::shade(rarity, 0.75f)));
    const Rect inner{b.x + b.width * 0.07f, b.y + b.height * 0.07f, b.width * 0.86f, b.height * 0.86f};
    S::roundedRect(x.r, inner, b.width * 0.08f, x.c({0.12f, 0.12f, 0.16f, 1}));
    // A wash of the rarity colour over the upper half, fading to nothing so that it leaves no
    // edge.
    S::verticalGradient(x.r, {inner.x, inner.y, inner.width, inner.height * 0.5f},
                        x.c(rarity.withAlpha(0.35f)), x.c(rarity.withAlpha(0.0f)));
    return {inner.x + inner.width * 0.1f, inner.y + inner.height * 0.1f, inner.width * 0.8f,
            inner.height * 0.8f};
}

void itemSlot(const Ctx& x) {
    const Rect frame = itemFrame(x);
    // The margins of 0.0625 on both sides and the 0.875 between them add up to 1, so the glyph is
    // centred in the frame's picture area.
    const Rect glyph{frame.x + frame.width * 0.0625f, frame.y + frame.height * 0.0625f, frame.width * 0.875f,
                     frame.height * 0.875f};
    itemGlyph(x, glyph, upper(x.name), S::shade(SpritePainter::rarityColor(x.name), 1.15f));
}

void skillIcon(const Ctx& x) {
    const Rect b = x.square(0.96f);
    const Vec2 c = b.center();
    const float rad = b.width * 0.48f;
    // This tone stays when none of the words below is in the name.
    Color tone{0.4f, 0.7f, 1.0f, 1};
    if (has(x.name, "tornado"))
        tone = {0.5f, 0.9f, 0.8f, 1};
    else if (has(x.name, "punch"))
        tone = {1.0f, 0.6f, 0.3f, 1};
    else if (has(x.name, "shoot"))
        tone = {0.5f, 0.7f, 1.0f, 1};
    else if (has(x.name, "summon"))
        tone = {0.8f, 0.55f, 1.0f, 1};
    else if (has(x.name, "power"))
        tone = {1.0f, 0.85f, 0.3f, 1};
    S::circle(x.r, c, rad, x.c({0.08f, 0.1f, 0.16f, 1}));
    S::ring(x.r, c, rad, rad * 0.1f, x.c(tone));
    // A square reaching 0.6 of the radius each way; its corners lie about 0.85 of the radius from
    // the centre, inside the coloured ring.
    const Rect g{c.x - rad * 0.6f, c.y - rad * 0.6f, rad * 1.2f, rad * 1.2f};
    // The words are tested again for the shape. "power" has no branch here: it changes only the
    // tone and shares the upward arrow with unknown names.
    if (has(x.name, "tornado")) {
        // Four rings from top to bottom, at 0.2, 0.4, 0.6 and 0.8 of the height, shrink from 0.6
        // to 0.3 of the radius and drift from left to right, which gives a leaning funnel.
        for (int i = 0; i < 4; ++i)
            S::ring(x.r, {c.x + (i - 1.5f) * rad * 0.08f, g.y + g.height * (0.2f + 0.2f * i)},
                    rad * (0.6f - 0.1f * i), rad * 0.08f, x.c(tone));
    } else if (has(x.name, "punch")) {
        S::roundedRect(x.r, {g.x + g.width * 0.2f, g.y + g.height * 0.25f, g.width * 0.6f, g.height * 0.5f},
                       g.width * 0.12f, x.c(tone));
        // Three short lines to the left of the fist. They begin a little outside the glyph square
        // and end at 0.12, before the fist's edge at 0.2.
        for (int i = 0; i < 3; ++i)
            S::line(x.r, {g.x - g.width * 0.1f, g.y + g.height * (0.3f + 0.2f * i)},
                    {g.x + g.width * 0.12f, g.y + g.height * (0.3f + 0.2f * i)}, rad * 0.06f, x.c(tone));
    } else if (has(x.name, "shoot")) {
        bolt(x, g, tone);
    } else if (has(x.name, "summon")) {
        S::polygon(x.r, {in(g, 0.5f, 0.45f), in(g, 0.0f, 0.15f), in(g, 0.2f, 0.7f)}, x.c(tone));
        S::polygon(x.r, {in(g, 0.5f, 0.45f), in(g, 1.0f, 0.15f), in(g, 0.8f, 0.7f)}, x.c(tone));
        // Painted after the wings to cover the point where they meet.
        S::circle(x.r, in(g, 0.5f, 0.55f), g.width * 0.16f, x.c(tone));
    } else {
        S::polygon(x.r,
                   {in(g, 0.5f, 0.0f), in(g, 0.95f, 0.5f), in(g, 0.65f, 0.5f), in(g, 0.65f, 1.0f),
                    in(g, 0.35f, 1.0f), in(g, 0.35f, 0.5f), in(g, 0.05f, 0.5f)},
                   x.c(tone));
    }
}

// ---- chrome ----------------------------------------------------------------------------------------------

Color buttonBase(const std::string& name) {
    struct Word {
        const char* word;
        Color color;
    };
    // The first word in this order that occurs anywhere in the name wins, so a name with both
    // "gold" and "back" is gold. Put a new word before any that could also match its names.
    static const Word words[] = {{"green", {0.28f, 0.68f, 0.32f, 1}},  {"red", {0.8f, 0.26f, 0.24f, 1}},
                                 {"gold", {0.92f, 0.7f, 0.2f, 1}},     {"ruby", {0.76f, 0.16f, 0.36f, 1}},
                                 {"grey", {0.45f, 0.46f, 0.5f, 1}},    {"back", {0.34f, 0.4f, 0.55f, 1}},
                                 {"video", {0.55f, 0.32f, 0.8f, 1}},   {"gift", {0.92f, 0.46f, 0.2f, 1}},
                                 {"home", {0.3f, 0.5f, 0.8f, 1}},      {"skill", {0.3f, 0.36f, 0.62f, 1}},
                                 {"item", {0.4f, 0.42f, 0.56f, 1}},    {"tab-on", {0.3f, 0.55f, 0.85f, 1}},
                                 {"tab-off", {0.22f, 0.25f, 0.33f, 1}}};
    for (const Word& w : words)
        if (has(name, w.word)) return w.color;
    // Buttons with none of the words are blue.
    return {0.2f, 0.44f, 0.76f, 1};
}

void button(const Ctx& x) {
    const Rect& b = x.box;
    const Color base = x.c(buttonBase(x.name));
    // The corners grow with the height up to 14: a height of 50 gives 11, and one of 100 would
    // give 22 and is cut to 14.
    const float radius = std::min(b.height * 0.22f, 14.0f);
    S::roundedRect(x.r, b, radius, S::shade(base, 0.55f));
    // The face is inset by 2 at the top and sides but by 4 at the bottom, so more of the shape
    // behind shows there and the button looks raised.
    const Rect face{b.x + 2, b.y + 2, b.width - 4, b.height - 6};
    S::roundedRect(x.r, face, radius - 1, base);
    // The highlight is held in by half the radius on each side to keep it off the rounded corners.
    // base already has the tint, so none of these colours goes through x.c.
    S::verticalGradient(x.r, {face.x + radius * 0.5f, face.y + 2, face.width - radius, face.height * 0.45f},
                        S::shade(base, 1.25f).withAlpha(base.a * 0.6f), base.withAlpha(0.0f));
}

void closeButton(const Ctx& x) {
    const Rect b = x.square(0.9f);
    const Vec2 c = b.center();
    S::circle(x.r, c, b.width * 0.5f, x.c({0.5f, 0.1f, 0.1f, 1}));
    S::circle(x.r, c, b.width * 0.44f, x.c({0.86f, 0.25f, 0.22f, 1}));
    // Half the width and height of the cross, which thus spans 40% of the button.
    const float k = b.width * 0.2f;
    S::line(x.r, {c.x - k, c.y - k}, {c.x + k, c.y + k}, b.width * 0.1f, x.c({1, 1, 1, 1}));
    S::line(x.r, {c.x + k, c.y - k}, {c.x - k, c.y + k}, b.width * 0.1f, x.c({1, 1, 1, 1}));
}

// The round on-screen controls of a level.
void roundControl(const Ctx& x) {
    const Rect b = x.square(0.96f);
    const Vec2 c = b.center();
    const float rad = b.width * 0.5f;
    S::circle(x.r, c, rad, x.c({0.05f, 0.06f, 0.1f, 0.55f}));
    // The ring is never thinner than 2, so it stays visible on small controls.
    S::ring(x.r, c, rad, std::max(2.0f, rad * 0.08f), x.c({0.9f, 0.92f, 1.0f, 0.75f}));
    const Color g = x.c({1, 1, 1, 0.9f});
    // The glyph's area: a centred square whose side is half the disc's diameter.
    const Rect in2{c.x - rad * 0.5f, c.y - rad * 0.5f, rad, rad};
    // The first word found picks the glyph; a name with none of them gets the bare disc and ring.
    if (has(x.name, "pause")) {
        S::rect(x.r, {in(in2, 0.2f, 0.1f).x, in2.y + in2.height * 0.1f, in2.width * 0.2f, in2.height * 0.8f},
                g);
        S::rect(x.r, {in(in2, 0.6f, 0.1f).x, in2.y + in2.height * 0.1f, in2.width * 0.2f, in2.height * 0.8f},
                g);
    } else if (has(x.name, "jump")) {
        S::polygon(x.r, {in(in2, 0.5f, 0.0f), in(in2, 1.0f, 0.6f), in(in2, 0.0f, 0.6f)}, g);
        S::rect(x.r, {in(in2, 0.35f, 0.6f).x, in(in2, 0.35f, 0.6f).y, in2.width * 0.3f, in2.height * 0.4f},
                g);
    } else if (has(x.name, "attack")) {
        // The box is widened by 0.15 on each side, because the sword leaves margins inside its own
        // box. The colour is given untinted, as sword applies the tint.
        sword(x, {in2.x - in2.width * 0.15f, in2.y - in2.height * 0.15f, in2.width * 1.3f, in2.height * 1.3f},
              {1, 1, 1, 0.9f});
    } else if (has(x.name, "info")) {
        S::circle(x.r, in(in2, 0.5f, 0.12f), in2.width * 0.12f, g);
        S::rect(x.r, {in(in2, 0.4f, 0.35f).x, in(in2, 0.4f, 0.35f).y, in2.width * 0.2f, in2.height * 0.62f},
                g);
    } else if (has(x.name, "gift")) {
        S::rect(x.r, {in2.x, in2.y + in2.height * 0.3f, in2.width, in2.height * 0.7f},
                x.c({0.9f, 0.35f, 0.3f, 1}));
        S::rect(x.r,
                {in(in2, 0.42f, 0.3f).x, in2.y + in2.height * 0.3f, in2.width * 0.16f, in2.height * 0.7f},
                x.c({1, 0.85f, 0.3f, 1}));
        S::circle(x.r, in(in2, 0.38f, 0.2f), in2.width * 0.14f, x.c({1, 0.85f, 0.3f, 1}));
        S::circle(x.r, in(in2, 0.62f, 0.2f), in2.width * 0.14f, x.c({1, 0.85f, 0.3f, 1}));
    }
}

// Chrome drawn in its own slate unless the screen gave it a colour of its own: an untinted frame is the
// art's colour, a tinted one takes the tint.
Color chromeTone(Color tint, Color own) {
    // Here a tint replaces the colour instead of multiplying it. White at alpha 0.5 on a panel of
    // alpha 0.96 gives the panel's colour at 0.48; a tint of (1, 0.9, 1) has a channel below the
    // limit and is returned as it is, alpha included.
    if (std::min({tint.r, tint.g, tint.b}) > 0.97f) return own.withAlpha(own.a * tint.a);
    return tint;
}

void panel(const Ctx& x, bool bordered) {
    const Rect& b = x.box;
    // The tint is used up here, so the shapes below take base directly; sending it through x.c
    // would tint it again.
    const Color base = chromeTone(x.tint, {0.16f, 0.18f, 0.25f, 0.96f});
    // Capped at 10 and at 15% of the shorter side, so a row 40 high gets corners of 6 and thin
    // strips do not turn into pills.
    const float radius = bordered ? std::min(10.0f, std::min(b.width, b.height) * 0.15f) : 0.0f;
    if (bordered) {
        S::roundedRect(x.r, b, radius, S::shade(base, 1.5f));
        const Rect inner{b.x + 2, b.y + 2, b.width - 4, b.height - 4};
        S::roundedRect(x.r, inner, radius - 1, base);
        // Starts and ends a full radius in from the sides, so its square corners do not show over
        // the round ones.
        S::verticalGradient(x.r, {inner.x + radius, inner.y, inner.width - 2 * radius, inner.height * 0.3f},
                            S::shade(base, 1.3f).withAlpha(base.a * 0.35f), base.withAlpha(0));
    } else {
        // Without a border the gradient fills the whole box to its edges.
        S::verticalGradient(x.r, b, S::shade(base, 1.12f), S::shade(base, 0.85f));
    }
}

void backdrop(const Ctx& x) {
    const Rect& b = x.box;
    const Color base = chromeTone(x.tint, {0.2f, 0.24f, 0.4f, 1});
    // Brighter at the top without washing the colour out.
    const Color top{std::min(1.0f, base.r * 1.9f + 0.03f), std::min(1.0f, base.g * 1.9f + 0.03f),
                    std::min(1.0f, base.b * 1.9f + 0.03f), base.a};
    S::verticalGradient(x.r, b, top, S::shade(base, 0.7f));
    // Soft far hills along the bottom, so a backdrop reads as a place rather than a flat fill.
    std::vector<Vec2> far, near;
    // 49 points, so both ends fall exactly on the box's edges. The curves depend only on fx, which
    // keeps the hills the same on every draw.
    for (int i = 0; i <= 48; ++i) {
        const float fx = static_cast<float>(i) / 48.0f;
        const float px = b.x + b.width * fx;
        // The two sines move the far line between 0.61 and 0.83 of the height, and the near one
        // below moves between 0.77 and 0.91.
        far.push_back({px, b.y + b.height * (0.72f - 0.07f * std::sin(fx * 7.0f + 0.6f) -
                                             0.04f * std::sin(fx * 17.0f))});
        near.push_back({px, b.y + b.height * (0.84f - 0.05f * std::sin(fx * 5.0f + 2.0f) -
                                              0.02f * std::sin(fx * 23.0f))});
    }
    // The far hills go first so that the near ones cover them where they overlap.
    S::skyline(x.r, far, b.yMax(), S::shade(base, 0.8f), S::shade(base, 0.6f));
    S::skyline(x.r, near, b.yMax(), S::shade(base, 0.6f), S::shade(base, 0.45f));
}

void bar(const Ctx& x) {
    // Bars are mostly fills the screen colours; their own colours only when left white.
    Color base{0.3f, 0.3f, 0.34f, 1};
    // These colours count only for a nearly white tint; chromeTone drops them for any other.
    if (has(x.name, "hp"))
        base = {0.85f, 0.2f, 0.2f, 1};
    else if (has(x.name, "exp"))
        base = {0.3f, 0.6f, 1.0f, 1};
    const Color c = chromeTone(x.tint, base);
    S::roundedRect(x.r, x.box, x.box.height * 0.4f, c);
    S::verticalGradient(x.r, {x.box.x + 3, x.box.y + 1, x.box.width - 6, x.box.height * 0.4f},
                        S::shade(c, 1.4f).withAlpha(c.a * 0.5f), c.withAlpha(0));
}

void lock(const Ctx& x, const Rect& b) {
    const Color metal = x.c({0.8f, 0.8f, 0.85f, 1});
    // The ring's centre lies on the body's top edge, so the body painted next hides the lower half
    // and leaves the shackle's arch.
    S::ring(x.r, in(b, 0.5f, 0.42f), b.width * 0.24f, b.width * 0.08f, metal);
    S::roundedRect(x.r, {in(b, 0.2f, 0.42f).x, in(b, 0.2f, 0.42f).y, b.width * 0.6f, b.height * 0.48f},
                   b.width * 0.08f, x.c({0.85f, 0.65f, 0.2f, 1}));
    S::circle(x.r, in(b, 0.5f, 0.62f), b.width * 0.06f, x.c({0.25f, 0.18f, 0.08f, 1}));
}

void slot(const Ctx& x) {
    const Rect b = x.square(0.96f);
    S::roundedRect(x.r, b, b.width * 0.12f, x.c({0.35f, 0.37f, 0.45f, 1}));
    S::roundedRect(x.r, {b.x + 3, b.y + 3, b.width - 6, b.height - 6}, b.width * 0.1f,
                   x.c({0.13f, 0.14f, 0.19f, 1}));
    // The lock is tested first, so it wins if a name holds both words. Names with neither show an
    // empty slot.
    if (has(x.name, "locked"))
        lock(x, {b.x + b.width * 0.25f, b.y + b.height * 0.2f, b.width * 0.5f, b.height * 0.55f});
    else if (has(x.name, "open"))
        S::ring(x.r, b.center(), b.width * 0.2f, 3, x.c({0.5f, 0.9f, 0.5f, 0.8f}));
}

void portrait(const Ctx& x) {
    const Rect b = x.square(0.96f);
    // One drawer serves the hero, the enemies and the bosses. The word may come from the folder,
    // so all names under "boss/" get the dark red; what is neither hero nor boss gets the enemy's
    // red figure.
    const bool boss = has(x.name, "boss");
    const Color back = boss ? Color{0.35f, 0.08f, 0.1f, 1} : Color{0.22f, 0.25f, 0.32f, 1};
    const Color figure = has(x.name, "hero")
                             ? Color{0.35f, 0.55f, 0.95f, 1}
                             : (boss ? Color{0.6f, 0.12f, 0.12f, 1} : Color{0.85f, 0.3f, 0.28f, 1});
    S::roundedRect(x.r, b, b.width * 0.15f, x.c(back));
    S::polygon(x.r, {in(b, 0.15f, 0.98f), in(b, 0.25f, 0.68f), in(b, 0.75f, 0.68f), in(b, 0.85f, 0.98f)},
               x.c(figure));
    S::circle(x.r, in(b, 0.5f, 0.42f), b.width * 0.2f, x.c(S::shade(figure, 1.3f)));
}

void placeholder(const Ctx& x) {
    const Rect& b = x.box;
    S::rect(x.r, b, x.c({0.42f, 0.4f, 0.46f, 0.85f}));
    S::outline(x.r, b, x.c({0.9f, 0.3f, 0.7f, 1}), 2.0f);
    // Without a text cache, or in a box too small for letters, the outlined rectangle is all that
    // is drawn.
    if (!x.text || b.width < 16 || b.height < 10) return;
    // The name, as large as fits, so missing art is easy to name.
    int size = std::clamp(static_cast<int>(b.height * 0.28f), 9, 18);
    std::string label = x.name.empty() ? "?" : x.name;
    // The size starts at 28% of the height, held between 9 and 18, and shrinks until the label
    // leaves 3 free at each side or 9 is reached.
    while (size > 9 && x.text->width(label, size) > b.width - 6)
        --size;
    // A label still too wide at size 9 counts as no wider than the space, so it starts 3 in from
    // the left edge and its beginning stays readable.
    const float w = std::min(x.text->width(label, size), b.width - 6);
    const float h = x.text->lineHeight(size);
    x.text->draw(label, size, x.c({1, 1, 1, 1}), {b.center().x - w / 2, b.center().y - h / 2});
}

// The menu tours' pointing hand, its fingertip at (0.3, 0.04) of the box, pointing up; tinted by the skin.
void tourHand(const Ctx& x) {
    const Rect& b = x.box;
    // The tint is the skin colour itself, not a factor on some other colour, so nothing here goes
    // through x.c.
    const Color skin = x.tint;
    const Color edge = S::shade(skin, 0.45f);
    // Thicknesses are given for a hand 64 wide: in a box 128 wide u is 2 and the finger is 26
    // thick.
    const float u = b.width / 64.0f;
    // Draws the whole hand, widened by grow on every side. Line widths take 2 * grow because they
    // spread both ways, while radii take it once.
    const auto shapes = [&](Color c, float grow) {
        S::line(x.r, in(b, 0.3f, 0.1f), in(b, 0.34f, 0.6f), 13 * u + 2 * grow, c);
        // The radius is half the finger's thickness, which rounds off its end; the thumb does the
        // same with 11 and 5.5.
        S::circle(x.r, in(b, 0.3f, 0.1f), 6.5f * u + grow, c);
        const Rect palm{b.x + b.width * 0.2f - grow, b.y + b.height * 0.46f - grow,
                        b.width * 0.72f + 2 * grow, b.height * 0.38f + 2 * grow};
        S::roundedRect(x.r, palm, 9 * u + grow, c);
        for (float fx : {0.52f, 0.67f, 0.82f})
            S::circle(x.r, in(b, fx, 0.5f), 7.5f * u + grow, c);
        S::line(x.r, in(b, 0.26f, 0.7f), in(b, 0.08f, 0.54f), 11 * u + 2 * grow, c);
        S::circle(x.r, in(b, 0.08f, 0.54f), 5.5f * u + grow, c);
    };
    // The larger hand in the edge colour goes first and the plain one over it, which leaves an
    // outline around the whole hand but none where its parts join.
    shapes(edge, 2.5f * u);
    shapes(skin, 0);
    // The sleeve.
    S::rect(x.r, {b.x + b.width * 0.28f, b.y + b.height * 0.84f, b.width * 0.6f, b.height * 0.16f},
            {0.25f, 0.45f, 0.85f, skin.a});
}

// ---- the registry ----------------------------------------------------------------------------------------

struct Entry {
    // Exact needs the whole name, Prefix needs at least one more character after the pattern, and
    // Contains takes the pattern anywhere.
    enum class Match { Exact, Prefix, Contains } match;
    const char* pattern;
    Drawer draw;
    Color base; // what a radial fill shows of it
};

const std::vector<Entry>& registry() {
    using M = Entry::Match;
    // Built on the first call and kept for the program's life, so pointers to entries stay valid.
    // Order decides: "ui/button-close" must stand before "button", and that before the catch-all
    // "ui/" at the end, which would otherwise take every ui name. Put new entries above the
    // broader patterns that also match them.
    static const std::vector<Entry> entries = {
        {M::Exact, "icon/gold", [](const Ctx& x) { coin(x, x.square()); }, {1.0f, 0.8f, 0.2f, 1}},
        {M::Exact,
         "icon/ruby",
         [](const Ctx& x) {
             gem(x, x.square(), {0.9f, 0.12f, 0.22f, 1});
         },
         {0.9f, 0.12f, 0.22f, 1}},
        {M::Exact,
         "icon/energy",
         [](const Ctx& x) {
             bolt(x, x.square(), {1.0f, 0.9f, 0.25f, 1});
         },
         {1.0f, 0.9f, 0.25f, 1}},
        {M::Exact, "icon/skip", [](const Ctx& x) { skipTicket(x, x.square()); }, {0.3f, 0.75f, 0.9f, 1}},
        {M::Exact,
         "icon/hp",
         [](const Ctx& x) {
             heart(x, x.square(), {0.9f, 0.2f, 0.25f, 1});
         },
         {0.9f, 0.2f, 0.25f, 1}},
        {M::Exact,
         "icon/def",
         [](const Ctx& x) {
             shield(x, x.square(), {0.5f, 0.65f, 0.85f, 1});
         },
         {0.5f, 0.65f, 0.85f, 1}},
        {M::Exact,
         "icon/atk",
         [](const Ctx& x) {
             sword(x, x.square(), {0.85f, 0.88f, 0.95f, 1});
         },
         {0.85f, 0.88f, 0.95f, 1}},
        {M::Exact, "icon/exp", [](const Ctx& x) { expStar(x, x.square()); }, {0.4f, 0.75f, 1.0f, 1}},
        {M::Exact, "icon/clock", [](const Ctx& x) { clock(x, x.square()); }, {0.95f, 0.95f, 0.9f, 1}},
        {M::Exact, "icon/trophy", [](const Ctx& x) { trophy(x, x.square()); }, {1.0f, 0.78f, 0.2f, 1}},
        {M::Exact,
         "ui/red-note",
         [](const Ctx& x) {
             const Rect b = x.square();
             // The white disc is larger than the red one over it, which leaves a white rim.
             S::circle(x.r, b.center(), b.width * 0.45f, x.c({1, 1, 1, 1}));
             S::circle(x.r, b.center(), b.width * 0.36f, x.c({0.9f, 0.12f, 0.12f, 1}));
         },
         {0.9f, 0.12f, 0.12f, 1}},
        {M::Exact, "ui/lock", [](const Ctx& x) { lock(x, x.square()); }, {0.85f, 0.65f, 0.2f, 1}},
        {M::Exact,
         "ui/equipped-mark",
         [](const Ctx& x) {
             const Rect b = x.square();
             S::circle(x.r, b.center(), b.width * 0.45f, x.c({0.2f, 0.7f, 0.3f, 1}));
             // The two strokes share the point (0.44, 0.68), so they join into a tick.
             S::line(x.r, in(b, 0.28f, 0.52f), in(b, 0.44f, 0.68f), b.width * 0.1f, x.c({1, 1, 1, 1}));
             S::line(x.r, in(b, 0.44f, 0.68f), in(b, 0.74f, 0.34f), b.width * 0.1f, x.c({1, 1, 1, 1}));
         },
         {0.2f, 0.7f, 0.3f, 1}},
        {M::Exact,
         "ui/arrow-left",
         [](const Ctx& x) {
             const Rect b = x.square(0.8f);
             S::polygon(x.r, {in(b, 0.8f, 0.1f), in(b, 0.8f, 0.9f), in(b, 0.15f, 0.5f)},
                        x.c({1, 1, 1, 0.9f}));
         },
         {1, 1, 1, 1}},
        {M::Exact,
         "ui/arrow-right",
         [](const Ctx& x) {
             const Rect b = x.square(0.8f);
             S::polygon(x.r, {in(b, 0.2f, 0.1f), in(b, 0.85f, 0.5f), in(b, 0.2f, 0.9f)},
                        x.c({1, 1, 1, 0.9f}));
         },
         {1, 1, 1, 1}},
        {M::Exact,
         "ui/joystick-base",
         [](const Ctx& x) {
             const Rect b = x.square();
             S::circle(x.r, b.center(), b.width * 0.5f, x.c({0.05f, 0.06f, 0.1f, 0.35f}));
             S::ring(x.r, b.center(), b.width * 0.5f, 3, x.c({1, 1, 1, 0.5f}));
         },
         {0.05f, 0.06f, 0.1f, 0.35f}},
        {M::Exact,
         "ui/joystick-knob",
         [](const Ctx& x) {
             const Rect b = x.square();
             S::circle(x.r, b.center(), b.width * 0.5f, x.c({0.85f, 0.88f, 0.95f, 0.8f}));
         },
         {0.85f, 0.88f, 0.95f, 0.8f}},
        {M::Exact, "ui/button-close", closeButton, {0.86f, 0.25f, 0.22f, 1}},
        {M::Exact, "ui/tour-hand", tourHand, {0.99f, 0.82f, 0.64f, 1}},
        {M::Prefix, "ui/btn-", roundControl, {0.05f, 0.06f, 0.1f, 0.55f}},
        {M::Prefix, "ui/bar-", bar, {0.3f, 0.3f, 0.34f, 1}},
        {M::Prefix, "ui/slot-", slot, {0.35f, 0.37f, 0.45f, 1}},
        {M::Exact, "ui/hero-figure", portrait, {0.35f, 0.55f, 0.95f, 1}},
        {M::Prefix, "enemy/", portrait, {0.85f, 0.3f, 0.28f, 1}},
        {M::Prefix, "boss/", portrait, {0.6f, 0.12f, 0.12f, 1}},
        {M::Prefix, "item/", itemSlot, {0.6f, 0.6f, 0.65f, 1}},
        {M::Prefix, "skill/", skillIcon, {0.4f, 0.7f, 1.0f, 1}},
        {M::Contains, "button", button, {0.2f, 0.44f, 0.76f, 1}},
        {M::Prefix, "ui/tab-", button, {0.3f, 0.55f, 0.85f, 1}},
        {M::Exact, "ui/top-bar", [](const Ctx& x) { panel(x, false); }, {1, 1, 1, 1}},
        {M::Exact, "ui/screen-back", [](const Ctx& x) { panel(x, false); }, {1, 1, 1, 1}},
        {M::Exact, "ui/inventory-bg", [](const Ctx& x) { panel(x, false); }, {1, 1, 1, 1}},
        {M::Prefix, "bg/", backdrop, {1, 1, 1, 1}},
        // Frames, rows, tiles, popups and banners of the screens.
        {M::Prefix, "ui/", [](const Ctx& x) { panel(x, true); }, {1, 1, 1, 1}},
    };
    return entries;
}

// Tries the entries in table order and returns the first match, or null when there is none;
// callers then use the placeholder or its colour.
const Entry* find(const std::string& sprite) {
    for (const Entry& e : registry()) {
        const std::string_view p = e.pattern;
        switch (e.match) {
        case Entry::Match::Exact:
            if (sprite == p) return &e;
            break;
        case Entry::Match::Prefix:
            // The longer size is required, so a bare "item/" does not count as an item.
            if (sprite.size() > p.size() && sprite.compare(0, p.size(), p) == 0) return &e;
            break;
        case Entry::Match::Contains:
            if (sprite.find(p) != std::string::npos) return &e;
            break;
        }
    }
    return nullptr;
}

} // namespace

// Pictures are looked up in the "art" folder under the resource root. The text cache is used only
// to label placeholders.
SpritePainter::SpritePainter(SDL_Renderer* renderer, TextCache* text)
    : r_(renderer), text_(text), art_(renderer, Resources::root() / "art") {
}

std::string SpritePainter::spriteOf(const Image& image) {
    const Animator* animator = image.gameObject().getComponent<Animator>();
    // Without an animator, a current state or a sprite name there is nothing to combine, and the
    // image's own sprite stands.
    if (animator == nullptr || animator->currentState().empty() || image.sprite().empty())
        return image.sprite();
    std::string staged = image.sprite() + "/" + animator->currentState();
    // A sprite "enemy/x" in state "run" becomes "enemy/x/run" only if the art has that picture.
    // The built-in table is not asked, since its "enemy/" prefix would match any state.
    return art_.has(staged) ? staged : image.sprite();
}

// Asks only the table, not the art. The "ui/" entry makes this true for any name that goes on
// after that prefix.
bool SpritePainter::hasBuiltIn(const std::string& sprite) {
    return find(sprite) != nullptr;
}

// Works on an upper-cased copy, so the case of the name does not matter. A name with no colour
// word gets a neutral grey.
Color SpritePainter::rarityColor(const std::string& sprite) {
    const std::string name = upper(sprite);
    struct Word {
        const char* word;
        Color color;
    };
    // Longest words first is not needed: none of these holds another.
    static const Word words[] = {{"WHITE", {0.78f, 0.78f, 0.8f, 1}},  {"GREEN", {0.3f, 0.78f, 0.35f, 1}},
                                 {"BLUE", {0.3f, 0.55f, 0.95f, 1}},   {"PINK", {0.85f, 0.4f, 0.85f, 1}},
                                 {"YELLOW", {0.95f, 0.78f, 0.2f, 1}}, {"RED", {0.9f, 0.25f, 0.22f, 1}}};
    for (const Word& w : words)
        if (name.find(w.word) != std::string::npos) return w.color;
    return {0.6f, 0.6f, 0.65f, 1};
}

Color SpritePainter::baseColor(const std::string& sprite) {
    if (sprite.empty()) return Color::white();
    // Must come before the table, whose single grey for "item/" would hide the item's rarity.
    if (sprite.rfind("item/", 0) == 0) return rarityColor(sprite);
    if (const Entry* e = find(sprite)) return e->base;
    // The same colour that placeholder fills its box with.
    return {0.42f, 0.4f, 0.46f, 0.85f};
}

void SpritePainter::draw(const std::string& sprite, const Rect& box, Color tint) {
    if (box.width <= 0 || box.height <= 0 || tint.a <= 0) return;
    // An image without a sprite is a plain rectangle in its tint.
    if (sprite.empty()) {
        Shapes::rect(r_, box, tint);
        return;
    }
    const Ctx ctx{r_, box, tint, sprite, text_};
    if (art_.has(sprite)) {
        // An item's picture sits in its rarity frame, like the built-in ones.
        const bool item = sprite.rfind("item/", 0) == 0;
        // For an item the frame is painted while the arguments are worked out, so it lies under
        // the picture. If the picture cannot be drawn, control goes on to the built-in drawing.
        if (art_.draw(sprite, item ? itemFrame(ctx) : box, tint)) return;
    }
    if (const Entry* e = find(sprite))
        e->draw(ctx);
    else
        placeholder(ctx);
}
