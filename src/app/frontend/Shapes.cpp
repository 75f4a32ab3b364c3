/*
 * Reduces shapes to coloured triangles, or to filled rows for opaque boxes, and hands them to SDL
 * at once without keeping any state. Boxes end in verticalGradient(), while round and convex
 * shapes build a rim of points that fan() joins to a centre. Colours stay as floats until toSdl()
 * clamps and rounds them, so tints and mixes may leave 0..1 on the way. Shapes with no area are
 * mostly dropped early, which lets callers pass shrunken sizes.
 */
#include "app/frontend/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

SDL_Vertex vertex(Vec2 p, SDL_Color c) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = c;
    v.tex_coord = {0.0f, 0.0f};
    return v;
}

// Makes one triangle per rim edge, and `closed` adds the edge from the last point back to the
// first: four points give four triangles closed, three open. The centre must see the whole rim, or
// triangles would overlap.
void fan(SDL_Renderer* r, Vec2 centre, const std::vector<Vec2>& rim, SDL_Color c, bool closed) {
    if (rim.size() < 2) return;
    std::vector<SDL_Vertex> v;
    v.reserve(rim.size() * 3);
    const std::size_t n = closed ? rim.size() : rim.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        v.push_back(vertex(centre, c));
        v.push_back(vertex(rim[i], c));
        v.push_back(vertex(rim[(i + 1) % rim.size()], c));
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

int segmentsFor(float radius) {
    // Larger circles get more sides: radius 10 gives 12 (the floor), 50 gives 40, and 100 would
    // give 80 but is held to 64.
    return std::clamp(static_cast<int>(radius * 0.8f), 12, 64);
}

} // namespace

SDL_Color Shapes::toSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Shapes::multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// `t` is not clamped; a value outside 0..1 runs past the two colours.
Color Shapes::lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Shapes::shade(Color c, float factor) {
    if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    // Above 1 the excess is the share of the way to white: factor 1.3 lifts a channel of 0.5 to
    // 0.65, and 2 or more gives plain white.
    const float t = std::min(factor - 1.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

void Shapes::rect(SDL_Renderer* r, const Rect& box, Color c) {
    verticalGradient(r, box, c, c);
}

void Shapes::verticalGradient(SDL_Renderer* r, const Rect& box, Color top, Color bottom) {
    if (box.width <= 0 || box.height <= 0) return;
    const SDL_Color t = toSdl(top), b = toSdl(bottom);
    if (t.a == 0 && b.a == 0) return;
    if (t.a == 255 && b.a == 255) {
        // Opaque: filled row by row without blending, far cheaper than triangles in software.
        SDL_BlendMode mode;
        // The renderer's blend mode is shared state, so it is saved here and put back after the
        // rows; the draw colour is not restored.
        SDL_GetRenderDrawBlendMode(r, &mode);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        float sx = 1.0f, sy = 1.0f;
        SDL_RenderGetScale(r, &sx, &sy);
        const bool flat = t.r == b.r && t.g == b.g && t.b == b.b;
        // One row per window pixel, so the gradient stays smooth when the canvas is scaled: 40
        // canvas pixels at scale 2 take 80 rows of 0.5. Equal end colours need a single row.
        const int rows = flat ? 1 : std::max(1, static_cast<int>(std::lround(box.height * sy)));
        const float step = box.height / static_cast<float>(rows);
        for (int i = 0; i < rows; ++i) {
            // Takes the colour at the middle of the row: with 4 rows the mixes are 0.125, 0.375,
            // 0.625 and 0.875.
            const Color c = lerp(top, bottom, (static_cast<float>(i) + 0.5f) / static_cast<float>(rows));
            const SDL_Color s = toSdl(c);
            SDL_SetRenderDrawColor(r, s.r, s.g, s.b, 255);
            const SDL_FRect row{box.x, box.y + step * static_cast<float>(i), box.width, step};
            SDL_RenderFillRectF(r, &row);
        }
        SDL_SetRenderDrawBlendMode(r, mode);
        return;
    }
    // With alpha in play, two triangles share the corner colours and SDL blends between them, so
    // no pixel is covered twice.
    SDL_Vertex v[4] = {vertex({box.x, box.y}, t), vertex({box.xMax(), box.y}, t),
                       vertex({box.xMax(), box.yMax()}, b), vertex({box.x, box.yMax()}, b)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
}

void Shapes::outline(SDL_Renderer* r, const Rect& box, Color c, float t) {
    rect(r, {box.x, box.y, box.width, t}, c);
    rect(r, {box.x, box.yMax() - t, box.width, t}, c);
    // The sides start below the top bar and end above the bottom one, otherwise a translucent
    // outline would be darker in its corners. On a box no higher than 2 * t they have no height
    // and rect() skips them.
    rect(r, {box.x, box.y + t, t, box.height - 2 * t}, c);
    rect(r, {box.xMax() - t, box.y + t, t, box.height - 2 * t}, c);
}

void Shapes::roundedRect(SDL_Renderer* r, const Rect& box, float radius, Color c) {
    // Half the shorter side is the most a corner can take: radius 8 on a 40 by 10 box becomes 5,
    // which makes a pill.
    radius = std::clamp(radius, 0.0f, std::min(box.width, box.height) * 0.5f);
    if (radius < 1.0f) {
        rect(r, box, c);
        return;
    }
    // One convex outline, so overlapping pieces never double the alpha.
    std::vector<Vec2> rim;
    const int steps = 6;
    const Vec2 corners[4] = {{box.xMax() - radius, box.y + radius},
                             {box.xMax() - radius, box.yMax() - radius},
                             {box.x + radius, box.yMax() - radius},
                             {box.x + radius, box.y + radius}};
    for (int k = 0; k < 4; ++k) {
        // Canvas y grows downwards, so -90 degrees points up and the angles run clockwise on
        // screen. The corners are listed to match, from the top right, and 7 points on each give a
        // rim of 28 in order.
        const float start = -std::numbers::pi_v<float> / 2 + k * std::numbers::pi_v<float> / 2;
        for (int i = 0; i <= steps; ++i) {
            const float a = start + (std::numbers::pi_v<float> / 2) * i / steps;
            rim.push_back({corners[k].x + std::cos(a) * radius, corners[k].y + std::sin(a) * radius});
        }
    }
    polygon(r, rim, c);
}

void Shapes::circle(SDL_Renderer* r, Vec2 centre, float radius, Color c) {
    if (radius <= 0) return;
    const int n = segmentsFor(radius);
    std::vector<Vec2> rim;
    rim.reserve(n);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / n;
        rim.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    fan(r, centre, rim, toSdl(c), true);
}

void Shapes::ring(SDL_Renderer* r, Vec2 centre, float radius, float thickness, Color c) {
    if (radius <= 0 || thickness <= 0) return;
    const int n = segmentsFor(radius);
    // A thickness of the radius or more brings the inner edge to the centre, and the ring becomes
    // a full disc.
    const float inner = std::max(0.0f, radius - thickness);
    const SDL_Color col = toSdl(c);
    std::vector<SDL_Vertex> v;
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / n,
                    a1 = 2 * std::numbers::pi_v<float> * (i + 1) / n;
        const Vec2 o0{centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius};
        const Vec2 o1{centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius};
        const Vec2 i0{centre.x + std::cos(a0) * inner, centre.y + std::sin(a0) * inner};
        const Vec2 i1{centre.x + std::cos(a1) * inner, centre.y + std::sin(a1) * inner};
        for (Vec2 p : {o0, o1, i1, o0, i1, i0})
            v.push_back(vertex(p, col));
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Shapes::pie(SDL_Renderer* r, Vec2 centre, float radius, float fraction, Color c) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0 || radius <= 0) return;
    // Uses the share of a full circle's sides that the slice covers: radius 50 at a quarter gives
    // 40 * 0.25 + 1 = 11 steps and 12 rim points. The fan stays open, since closing it would add a
    // triangle across the slice.
    const int n = std::max(2, static_cast<int>(segmentsFor(radius) * fraction) + 1);
    std::vector<Vec2> rim;
    for (int i = 0; i <= n; ++i) {
        const float a = -std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * fraction * i / n;
        rim.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    fan(r, centre, rim, toSdl(c), false);
}

void Shapes::polygon(SDL_Renderer* r, const std::vector<Vec2>& points, Color c) {
    if (points.size() < 3) return;
    Vec2 centre{0, 0};
    for (Vec2 p : points)
        centre += p;
    // The average of the points lies inside a convex outline, which is what fan() needs; a hollow
    // outline could be filled outside its edge.
    centre = centre / static_cast<float>(points.size());
    fan(r, centre, points, toSdl(c), true);
}

void Shapes::line(SDL_Renderer* r, Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 d = b - a;
    const float len = d.magnitude();
    const float half = width * 0.5f;
    // Guards the division by the length; a segment this short is drawn as its round ends alone.
    if (len > 0.01f) {
        // Half the width, at right angles to the segment: from (0, 0) to (10, 0) with width 4 it
        // is (0, 2).
        const Vec2 n{-d.y / len * half, d.x / len * half};
        polygon(r, {a + n, b + n, b - n, a - n}, c);
    }
    circle(r, a, half, c);
    circle(r, b, half, c);
}

void Shapes::skyline(SDL_Renderer* r, const std::vector<Vec2>& top, float bottom, Color topColor,
                     Color bottomColor) {
    if (top.size() < 2) return;
    const SDL_Color tc = toSdl(topColor), bc = toSdl(bottomColor);
    std::vector<SDL_Vertex> v;
    v.reserve((top.size() - 1) * 6);
    // Each pair of neighbouring points gets its own quad down to `bottom`, so the upper edge may
    // rise and fall freely, which polygon() could not fill. Five points make 4 quads, or 24
    // vertices.
    for (std::size_t i = 0; i + 1 < top.size(); ++i) {
        const Vec2 a = top[i], b = top[i + 1];
        const Vec2 c{b.x, bottom}, d{a.x, bottom};
        for (auto [p, col] : {std::pair{a, tc}, {b, tc}, {c, bc}, {a, tc}, {c, bc}, {d, bc}})
            v.push_back(vertex(p, col));
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}
