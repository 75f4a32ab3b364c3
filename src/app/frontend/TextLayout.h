#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vec2.h"

// Lays coloured runs out in a box: explicit line breaks, word wrap at the box width (a word longer than
// the width keeps its own line), and the label's alignment. Pure arithmetic on a measuring function, so
// the renderer only draws the pieces.
class TextLayout {
  public:
    // Width in canvas pixels of a piece of text at the layout's size.
    using Measure = std::function<float(const std::string&)>;

    struct Piece {
        std::string text;
        Color color;
        Vec2 position; // top-left, canvas pixels
        float width = 0.0f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
    };

    const std::vector<Line>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }

    // maxWidth <= 0 means no wrapping.
    static TextLayout wrap(const std::vector<RichText::Run>& runs, float maxWidth, float lineHeight,
                           const Measure& measure);
    // The pieces at their places in the box, by the label's alignment.
    std::vector<Piece> placed(const Rect& box, Text::Alignment alignment) const;
    // Where a caret after the last character sits (top of its line).
    Vec2 endPoint(const Rect& box, Text::Alignment alignment) const;

  private:
    Vec2 lineOrigin(std::size_t index, const Rect& box, Text::Alignment alignment) const;

    std::vector<Line> lines_;
    float lineHeight_ = 0.0f;
};
