#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

// A label. With rich text on (the default) colour tags in the text colour parts of it; the front-end
// draws runs(). Not a raycast target unless asked, so labels never steal presses from what they sit on.
class Text : public Graphic {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Text() : Graphic(false) {}
    explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    bool richText() const { return richText_; }
    void setRichText(bool on) { richText_ = on; }

    // The coloured pieces to draw (one run of color() when rich text is off).
    std::vector<RichText::Run> runs() const;
    // What the player reads: the text without its tags.
    std::string plainText() const;

  private:
    std::string text_;
    int fontSize_ = 24;
    Alignment alignment_ = Alignment::MiddleCenter;
    bool richText_ = true;
};
