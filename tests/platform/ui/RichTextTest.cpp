/*
 * Follows coloured text from the colour strings, through the tag parser, to the Text widget that
 * shows it. Color turns a hex or named value into an optional colour, RichText::parse uses such
 * values to split a string into runs of one colour, and Text exposes those runs with its own
 * colour as the base. Input that does not form a valid tag is kept as literal text, so nothing the
 * user wrote is lost without a reason.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

using Runs = std::vector<RichText::Run>;

// The colour handed to the parser for text outside tags. The two constants below dereference an
// optional, so their literals must stay valid hex.
const Color base = Color::white();
const Color lime = *Color::fromHex("#33FF00FF");
const Color green28 = *Color::fromHex("#28FF00FF");

// Hex needs the leading # and exactly six or eight digits, in either case, and names ignore case
// as well. Three or seven digits, a bad digit, a missing # or an unknown name yield nullopt rather
// than a fallback colour.
TEST(ColorParsing, HexAndNames) {
    struct Case {
        std::string text;
        std::optional<Color> expected;
    };
    const std::vector<Case> cases = {
        {"#FF0000", Color::red()},
        {"#00ff00", Color::green()},
        {"#0000FF80", Color{0, 0, 1, 128 / 255.0f}},
        {"#33FF00FF", Color{0x33 / 255.0f, 1, 0, 1}},
        {"red", Color::red()},
        {"Yellow", Color::yellow()},
        {"magenta", Color::magenta()},
        {"clear", Color::clear()},
        {"#FFF", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF00000", std::nullopt},
        {"FF0000", std::nullopt},
        {"purplish", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Color::parse(c.text), c.expected);
    }
    EXPECT_EQ(Color::fromHex("#28ff00ff")->toHex(), "#28FF00FF");
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(Color::blue().withAlpha(0.5f).toHex(), "#0000FF80");
}

// Open tags nest, and a closing tag returns to the colour around it: in the nested case "d" is red
// again after blue ends. Empty pieces vanish and neighbours of equal colour join, so the result
// has no two adjacent runs that could be one.
TEST(RichTextParsing, TagsBecomeColouredRunsAndAnythingElseStaysLiteral) {
    struct Case {
        std::string name;
        std::string text;
        Runs expected;
    };
    const std::vector<Case> cases = {
        {"plain", "Collect all material", {{"Collect all material", base}}},
        {"empty", "", {}},
        {"hex with alpha",
         "CoolDown: <color=#33FF00FF>12</color> sec",
         {{"CoolDown: ", base}, {"12", lime}, {" sec", base}}},
        {"named colours in a row",
         "<color=red>Legendary</color> > <color=yellow>Imortal</color>",
         {{"Legendary", Color::red()}, {" > ", base}, {"Imortal", Color::yellow()}}},
        {"nested",
         "a<color=red>b<color=blue>c</color>d</color>e",
         {{"a", base}, {"b", Color::red()}, {"c", Color::blue()}, {"d", Color::red()}, {"e", base}}},
        {"unclosed colours the rest", "<color=#28FF00FF>+50%", {{"+50%", green28}}},
        {"stray closing tag is text", "a</color>b", {{"a</color>b", base}}},
        {"unknown tag is text", "<b>bold</b>", {{"<b>bold</b>", base}}},
        {"unknown colour is text", "<color=purplish>x</color>", {{"<color=purplish>x</color>", base}}},
        {"bad hex is text", "<color=#12345>x", {{"<color=#12345>x", base}}},
        {"unterminated tag is text", "5 <color=red", {{"5 <color=red", base}}},
        {"lone brackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <", base}}},
        {"quoted value", "<color=\"red\">r</color>", {{"r", Color::red()}}},
        {"empty coloured part dropped", "x<color=red></color>y", {{"xy", base}}},
        {"same colour merges", "<color=white>a</color>b", {{"ab", base}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::parse(c.text, base), c.expected);
    }
}

// The alphas multiply: 0x80 is 128 / 255, about 0.502, and times 0.5 that is about 0.251, which
// the tolerance of 0.002 allows for.
TEST(RichTextParsing, TagAlphaFollowsTheTextsAlpha) {
    const Runs runs = RichText::parse("a<color=#FF000080>b", base.withAlpha(0.5f));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_NEAR(runs[1].color.a, 0.25f, 0.002f);
}

// 2000 tags are opened and 3000 closed, so 1000 closings find nothing open. At 8 characters each,
// with the "x", stripping leaves 8001 characters.
TEST(RichTextParsing, NeverBreaksOnHostileInput) {
    std::string deep;
    for (int i = 0; i < 2000; ++i)
        deep += "<color=red>";
    deep += "x";
    for (int i = 0; i < 3000; ++i)
        deep += "</color>";
    const Runs runs = RichText::parse(deep, base);
    // Must stop the test when it fails, because front() on an empty vector is undefined.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front(), (RichText::Run{"x", Color::red()}));
    // The 1000 closings with nothing left open stay as text.
    EXPECT_EQ(RichText::strip(deep).size(), 1 + 1000 * std::string("</color>").size());
    // The explicit length 14 keeps the embedded zero byte, where a plain C string would end after
    // "a". The tag behind that byte must still be found and removed.
    EXPECT_EQ(RichText::strip(std::string("a\0<color=red>b", 14)), std::string("a\0b", 3));
}

using TextWidget = UIFixture;

TEST_F(TextWidget, PlainTextDropsTagsUnlessRichTextIsOff) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    Text& txt = UIBuilder::text(canvas, "Detail", RectTransformData::stretch(),
                                "Deal <color=#33FF00FF>120</color> damage");
    txt.setColor(Color::black());
    EXPECT_EQ(txt.plainText(), "Deal 120 damage");
    // Untagged runs take the widget's black, while the tagged part keeps its own colour.
    EXPECT_EQ(txt.runs(), (Runs{{"Deal ", Color::black()}, {"120", lime}, {" damage", Color::black()}}));

    // With rich text off the tags are ordinary characters, and the whole string is one run in the
    // widget's colour.
    txt.setRichText(false);
    EXPECT_EQ(txt.plainText(), txt.text());
    EXPECT_EQ(txt.runs(), (Runs{{txt.text(), Color::black()}}));
}

} // namespace
