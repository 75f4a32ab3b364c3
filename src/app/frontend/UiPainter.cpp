/*
 * Walks the canvases in drawing order and sends each image to the sprite painter or shapes and
 * each text through a cached layout to the text cache. The renderer's clip rectangle is shared
 * state: each item sets or clears it before drawing, and the end of the frame clears it. A frame
 * counter stamps the layouts so that unused ones can be dropped.
 */
#include "app/frontend/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/Shapes.h"
#include "app/frontend/SpritePainter.h"
#include "app/frontend/TextCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

UiPainter::UiPainter(SDL_Renderer* renderer, TextCache* text, SpritePainter* sprites)
    : r_(renderer), text_(text), sprites_(sprites) {
}

void UiPainter::paint() {
    ++frame_;
    for (Canvas* canvas : Canvas::drawOrder()) {
        for (const UIDrawItem& item : canvas->drawList()) {
            if (const auto* img = dynamic_cast<const Image*>(item.graphic()))
                image(*img, item);
            else if (const auto* txt = dynamic_cast<const Text*>(item.graphic()))
                text(*txt, item);
        }
    }
    // The clip stays on the renderer after the last item; left there, it would cut whatever is
    // drawn next.
    unclip();
    // Layouts of texts not seen for a while go; a screen shown again soon finds its own.
    if (frame_ % 300 == 0) {
        // With a sweep every 300 frames, a layout goes 601 to 900 frames after its last use.
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = frame_ - it->second.lastUsed > 600 ? layouts_.erase(it) : std::next(it);
    }
}

// On false the previous item's clip is still set, so the caller must not draw.
bool UiPainter::clipTo(const std::optional<Rect>& clip, const std::optional<Rect>& extra) {
    if (!clip && !extra) {
        unclip();
        return true;
    }
    Rect area = clip ? *clip : Canvas::referenceRect();
    if (extra) area = Rect::intersect(area, *extra);
    if (area.width <= 0 || area.height <= 0) return false;
    // Rounds outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    const int x1 = static_cast<int>(std::ceil(area.xMax())), y1 = static_cast<int>(std::ceil(area.yMax()));
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(r_, &r);
    return true;
}

void UiPainter::unclip() {
    SDL_RenderSetClipRect(r_, nullptr);
}

void UiPainter::image(const Image& img, const UIDrawItem& item) {
    const Rect& box = item.rect();
    const float fill = img.fillAmount();
    if (fill <= 0.0f || img.alpha() <= 0.0f || box.width <= 0 || box.height <= 0) return;
    if (fill >= 1.0f) {
        if (clipTo(item.clip())) sprites_->draw(sprites_->spriteOf(img), box, img.color());
        return;
    }
    // A partial fill draws the sprite at its full box and lets the clip hide the rest, so the
    // picture is cut and not squeezed. A width of 200 at fill 0.25 shows the left 50.
    switch (img.fillMethod()) {
    case Image::FillMethod::Horizontal:
        if (clipTo(item.clip(), Rect{box.x, box.y, box.width * fill, box.height}))
            sprites_->draw(sprites_->spriteOf(img), box, img.color());
        break;
    case Image::FillMethod::Vertical:
        // Fills from the bottom up.
        if (clipTo(item.clip(), Rect{box.x, box.yMax() - box.height * fill, box.width, box.height * fill}))
            sprites_->draw(sprites_->spriteOf(img), box, img.color());
        break;
    case Image::FillMethod::Radial360:
        // A pie from 12 o'clock, clockwise: what cool-down covers show.
        if (clipTo(item.clip(), box)) {
            // Half the diagonal reaches the corners, and the clip trims the pie to the box: 30 by
            // 40 needs a radius of 25.
            const float radius = std::sqrt(box.width * box.width + box.height * box.height) * 0.5f;
            Shapes::pie(r_, box.center(), radius, fill,
                        Shapes::multiply(SpritePainter::baseColor(img.sprite()), img.color()));
        }
        break;
    }
}

void UiPainter::text(const Text& label, const UIDrawItem& item) {
    if (!text_->hasFont() || label.alpha() <= 0.0f) return;
    // Popups open by scaling: the letters scale with their box.
    const Vec2 scale = RectTransform::canvasScaleOf(label.gameObject());
    // The absolute value keeps the size positive for a mirrored label.
    const float k = std::fabs(scale.y);
    if (k < 0.05f) return;
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * k)));
    const Rect& box = item.rect();

    // The key holds what wrapping depends on, plus the colour, which the pieces store. Position,
    // height and alignment are left out because placed() applies them on each draw. The separator
    // keeps digits in the text from running into the numbers.
    std::string key = label.text();
    key += '\x1f';
    key += label.richText() ? 'r' : 'p';
    key += label.color().toHex();
    key += '\x1f' + std::to_string(size) + '\x1f' + std::to_string(static_cast<int>(box.width));
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        // Measuring uses the same size as the drawing below, so the piece positions fit the
        // textures.
        auto measure = [this, size](const std::string& s) { return text_->width(s, size); };
        CachedLayout cached{TextLayout::wrap(label.runs(), box.width, text_->lineHeight(size), measure), 0};
        it = layouts_.emplace(std::move(key), std::move(cached)).first;
    }
    // Stamped before the clip test, so a label scrolled out of view keeps its layout.
    it->second.lastUsed = frame_;
    const TextLayout& layout = it->second.layout;

    if (!clipTo(item.clip())) return;
    for (const TextLayout::Piece& piece : layout.placed(box, label.alignment()))
        text_->draw(piece.text, size, piece.color,
                    {std::round(piece.position.x), std::round(piece.position.y)});

    const InputField* focused = InputField::focusedField();
    // The caret shows for the first 0.6 of each second. At a line height of 20 it starts 2 down
    // and is 16 tall.
    if (focused && focused->textComponent() == &label && std::fmod(Time::unscaledTime(), 1.0f) < 0.6f) {
        const Vec2 end = layout.endPoint(box, label.alignment());
        Shapes::rect(r_, {end.x + 1.0f, end.y + layout.lineHeight() * 0.1f, 2.0f, layout.lineHeight() * 0.8f},
                     label.color());
    }
}
