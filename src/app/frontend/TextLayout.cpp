/*
 * Breaks coloured runs into words, fills rows with them up to a width, and merges neighbours of
 * one colour into pieces. The rows hold positions relative to their own left end, so one wrapped
 * layout can be placed in a box anywhere; alignment enters only at that later step. Nothing is
 * drawn here, and widths come solely from the measuring function passed in.
 */
#include "app/frontend/TextLayout.h"

namespace {

// One coloured part of a word. The flags are set on a word's last part, which is the one wrap
// reads.
struct Word {
    std::string text; // without the space that follows it
    Color color;
    bool spaceAfter = false;
    bool breakAfter = false; // a newline follows
};

// Splits runs at spaces and newlines, keeping each piece's colour. A word may continue across runs
// ("<color=red>5</color>0"), so words are made of one or more coloured parts.
std::vector<std::vector<Word>> splitWords(const std::vector<RichText::Run>& runs) {
    std::vector<std::vector<Word>> words(1);
    for (const RichText::Run& run : runs) {
        std::string part;
        auto flushPart = [&] {
            if (!part.empty()) words.back().push_back({part, run.color});
            part.clear();
        };
        for (char c : run.text) {
            if (c == ' ' || c == '\n') {
                flushPart();
                // A space or newline with no letters before it still needs a part to carry its
                // flag. This keeps double spaces and blank lines: "a", newline, newline, "b" gives
                // three rows.
                if (words.back().empty()) words.back().push_back({"", run.color});
                if (c == ' ')
                    words.back().back().spaceAfter = true;
                else
                    words.back().back().breakAfter = true;
                words.emplace_back();
            } else {
                part += c;
            }
        }
        flushPart();
    }
    // Drops the open word left after a final separator or for empty input.
    if (words.back().empty()) words.pop_back();
    return words;
}

} // namespace

TextLayout TextLayout::wrap(const std::vector<RichText::Run>& runs, float maxWidth, float lineHeight,
                            const Measure& measure) {
    struct Fragment {
        std::string text;
        Color color;
    };
    std::vector<std::vector<Fragment>> rows(1);
    const float space = measure(" ");
    float rowWidth = 0.0f;
    bool pendingSpace = false;
    for (const std::vector<Word>& word : splitWords(runs)) {
        // Parts are summed first, so a word is moved whole and never broken where its colour
        // changes.
        float wordWidth = 0.0f;
        for (const Word& part : word)
            if (!part.text.empty()) wordWidth += measure(part.text);
        float lead = pendingSpace && !rows.back().empty() ? space : 0.0f;
        // With a limit of 100, a row of 60, a space of 5 and a word of 36 make 101, which passes
        // 100.5 and wraps. The test for a non-empty row keeps an overlong word from leaving a
        // blank row above it.
        if (maxWidth > 0 && !rows.back().empty() && rowWidth + lead + wordWidth > maxWidth + 0.5f) {
            rows.emplace_back();
            rowWidth = 0.0f;
            lead = 0.0f;
        }
        // The space takes the colour before it, so it joins that piece.
        if (lead > 0) rows.back().push_back({" ", rows.back().back().color});
        for (const Word& part : word)
            if (!part.text.empty()) rows.back().push_back({part.text, part.color});
        rowWidth += lead + wordWidth;
        // The space is held back until the next word, so it vanishes at a wrap and at the end of
        // the text.
        pendingSpace = word.back().spaceAfter;
        if (word.back().breakAfter) {
            rows.emplace_back();
            rowWidth = 0.0f;
            pendingSpace = false;
        }
    }

    TextLayout out;
    out.lineHeight_ = lineHeight;
    for (const std::vector<Fragment>& row : rows) {
        Line line;
        // Neighbours of one colour become one piece: fewer textures, and kerning across them.
        for (const Fragment& f : row) {
            if (!line.pieces.empty() && line.pieces.back().color == f.color)
                line.pieces.back().text += f.text;
            else
                line.pieces.push_back({f.text, f.color, {0.0f, 0.0f}, 0.0f});
        }
        // Merged pieces are measured anew, since kerning can make them differ from the sum of
        // their parts.
        float x = 0.0f;
        for (Piece& p : line.pieces) {
            p.position = {x, 0.0f};
            p.width = measure(p.text);
            x += p.width;
        }
        line.width = x;
        out.lines_.push_back(std::move(line));
    }
    return out;
}

Vec2 TextLayout::lineOrigin(std::size_t index, const Rect& box, Text::Alignment alignment) const {
    // The value is read as row times three plus column: 5 gives column 2 and row 1, right and
    // middle.
    const int a = static_cast<int>(alignment);
    const int column = a % 3; // left, centre, right
    const int row = a / 3;    // upper, middle, lower
    const float total = lineHeight_ * static_cast<float>(lines_.size());
    float top = box.y;
    // Two lines of 20 in a box of height 60 start 10 below its top. Text taller than the box
    // spills out equally above and below.
    if (row == 1) top = box.y + (box.height - total) * 0.5f;
    if (row == 2) top = box.yMax() - total;
    const float width = index < lines_.size() ? lines_[index].width : 0.0f;
    float left = box.x;
    if (column == 1) left = box.x + (box.width - width) * 0.5f;
    if (column == 2) left = box.xMax() - width;
    return {left, top + lineHeight_ * static_cast<float>(index)};
}

std::vector<TextLayout::Piece> TextLayout::placed(const Rect& box, Text::Alignment alignment) const {
    std::vector<Piece> out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Vec2 origin = lineOrigin(i, box, alignment);
        for (const Piece& p : lines_[i].pieces)
            out.push_back({p.text, p.color, {origin.x + p.position.x, origin.y}, p.width});
    }
    return out;
}

Vec2 TextLayout::endPoint(const Rect& box, Text::Alignment alignment) const {
    // With no lines the width counts as zero, so the caret lands on the aligned edge or centre.
    if (lines_.empty()) return lineOrigin(0, box, alignment);
    const Vec2 origin = lineOrigin(lines_.size() - 1, box, alignment);
    return {origin.x + lines_.back().width, origin.y};
}
