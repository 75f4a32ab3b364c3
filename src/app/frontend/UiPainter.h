#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "app/frontend/TextLayout.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIDrawItem.h"

class Image;
class SpriteCache;
class Text;
class TextCache;

// Draws the UI canvases in their drawing order: images as their sprites (fill amount honoured:
// horizontal, vertical, or radial as a pie), texts as their coloured runs, wrapped and aligned in their
// rects, and a caret in the focused text field. Scroll views clip what they hold. What an opaque image
// over the whole canvas hides is not drawn.
class UiPainter {
  public:
    UiPainter(SDL_Renderer* renderer, TextCache* text, SpriteCache* sprites);

    // Gathers the frame's graphics; then hidesWorld says whether an opaque full-canvas image covers
    // the world, and paint draws the graphics from the topmost such image up.
    void collect();
    bool hidesWorld() const { return first_ > 0 || (!items_.empty() && covers(items_.front())); }
    // Of what paint would draw: any change to a drawn graphic changes it.
    uint64_t fingerprint() const;
    void paint();

  private:
    struct CachedLayout {
        TextLayout layout;
        uint64_t lastUsed = 0;
    };

    bool covers(const UIDrawItem& item) const;
    void image(const Image& image, const UIDrawItem& item);
    void text(const Text& text, const UIDrawItem& item);
    // False when nothing of the area is visible.
    bool clipTo(const std::optional<Rect>& clip, const std::optional<Rect>& extra = std::nullopt);
    void unclip();

    SDL_Renderer* r_;
    TextCache* text_;
    SpriteCache* sprites_;
    std::vector<UIDrawItem> items_;
    std::size_t first_ = 0; // the first graphic not hidden by one above it
    std::unordered_map<std::string, CachedLayout> layouts_;
    uint64_t frame_ = 0;
};
