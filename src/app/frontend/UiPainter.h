#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "app/frontend/TextLayout.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIDrawItem.h"

class Image;
class SpritePainter;
class Text;
class TextCache;

// Draws the UI canvases in their drawing order: images as their sprites (fill amount honoured:
// horizontal, vertical, or radial as a pie), texts as their coloured runs, wrapped and aligned in their
// rects, and a caret in the focused text field. Scroll views clip what they hold.
class UiPainter {
  public:
    UiPainter(SDL_Renderer* renderer, TextCache* text, SpritePainter* sprites);

    void paint();

  private:
    struct CachedLayout {
        TextLayout layout;
        uint64_t lastUsed = 0;
    };

    void image(const Image& image, const UIDrawItem& item);
    void text(const Text& text, const UIDrawItem& item);
    // False when nothing of the area is visible.
    bool clipTo(const std::optional<Rect>& clip, const std::optional<Rect>& extra = std::nullopt);
    void unclip();

    SDL_Renderer* r_;
    TextCache* text_;
    SpritePainter* sprites_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    uint64_t frame_ = 0;
};
