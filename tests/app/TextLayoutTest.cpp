/*
 * Checks how marked-up text is split into lines, coloured pieces and final positions. Text goes
 * through RichText::parse, then TextLayout::wrap with a maximum width, a line height and a
 * measuring function, and the tests read the resulting lines or place them in a box. The measuring
 * function is a stand-alone rule instead of a real font, so every expected position can be worked
 * out by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/frontend/TextLayout.h"

namespace {

// Every byte 10 pixels wide: widths are easy to reason about.
float tenEach(const std::string& s) {
    // Counts bytes, not characters, so a two-byte UTF-8 letter would measure 20.
    return 10.0f * static_cast<float>(s.size());
}

std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines()) {
        std::string t;
        for (const auto& p : line.pieces)
            t += p.text;
        out.push_back(t);
    }
    return out;
}

TEST(TextLayoutTest, WordsWrapAtTheWidthAndBreaksAreKept) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At width 55, `aa bb` takes 50 and fits, but with ` cc` it would take 80, so the last word
    // wraps. Width 0 turns wrapping off, a word wider than the limit gets a line to itself uncut,
    // and empty text still gives one line.
    const Case cases[] = {
        {"aa bb cc", 55, {"aa bb", "cc"}},
        {"aa bb cc", 0, {"aa bb cc"}},
        {"aa\nbb cc", 100, {"aa", "bb cc"}},
        {"averyveryverylongword x", 50, {"averyveryverylongword", "x"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout =
            TextLayout::wrap(RichText::parse(c.text, Color::white()), c.width, 20.0f, tenEach);
        EXPECT_EQ(lineTexts(layout), c.lines);
    }
}

TEST(TextLayoutTest, ColouredRunsKeepTheirColoursAndPlaces) {
    const TextLayout layout = TextLayout::wrap(
        RichText::parse("Gold <color=#FFD700>+50</color> now", Color::white()), 0, 20.0f, tenEach);
    ASSERT_EQ(layout.lines().size(), 1u);
    const auto& pieces = layout.lines()[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "Gold ");
    // A space goes with the piece before it.
    EXPECT_EQ(pieces[1].text, "+50 ");
    EXPECT_EQ(pieces[1].color, *Color::fromHex("#FFD700"));
    // `Gold ` is 5 bytes, hence 50. The next piece starts at 50 + 40 = 90, and its 30 bring the
    // line to 120.
    EXPECT_FLOAT_EQ(pieces[1].position.x, 50.0f);
    EXPECT_EQ(pieces[2].text, "now");
    EXPECT_FLOAT_EQ(pieces[2].position.x, 90.0f);
    EXPECT_FLOAT_EQ(layout.lines()[0].width, 120.0f);
}

TEST(TextLayoutTest, AlignmentPlacesTheLinesInTheBox) {
    const TextLayout layout =
        TextLayout::wrap(RichText::parse("ab\nabcd", Color::white()), 0, 20.0f, tenEach);
    const Rect box{100, 100, 200, 100};
    struct Case {
        Text::Alignment alignment;
        Vec2 first, second;
    };
    // The lines are 20 and 40 wide and together 40 high. In the middle, the first starts at x 100
    // + (200 - 20) / 2 = 190 and y 100 + (100 - 40) / 2 = 130. At the lower right it starts at 300
    // - 20 = 280 and 200 - 40 = 160.
    const Case cases[] = {
        {Text::Alignment::UpperLeft, {100, 100}, {100, 120}},
        {Text::Alignment::MiddleCenter, {190, 130}, {180, 150}},
        {Text::Alignment::LowerRight, {280, 160}, {260, 180}},
    };
    for (const Case& c : cases) {
        const auto placed = layout.placed(box, c.alignment);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].position, c.first);
        EXPECT_EQ(placed[1].position, c.second);
    }
    // The end point is the right end of the last line at its top: 100 + 40 = 140, one line down at
    // 120.
    EXPECT_EQ(layout.endPoint(box, Text::Alignment::UpperLeft), (Vec2{140, 120}));
}

} // namespace
