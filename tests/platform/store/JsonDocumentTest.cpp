#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/store/JsonDocument.h"
#include "platform/store/RecordJson.h"

namespace {

std::string deep(int levels) {
    return "{\"a\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

// Every text is taken or refused exactly as the tree parser takes it, with the same error.
TEST(JsonDocumentTest, AcceptsAndRefusesAsTheTreeParser) {
    struct Case {
        std::string text;
        const char* error; // "" when taken
    };
    using namespace std::string_literals;
    const std::vector<Case> cases = {
        {"{}", ""},
        {" \t\r\n{ \"a\" : [ ] , \"b\" : { } } \n", ""},
        {"{\"a\":[1,-2,3.5,true,false,null,\"x\",{}]}", ""},
        {"", "not valid JSON"},
        {"   ", "not valid JSON"},
        {"[]", "not a JSON object"},
        {"17", "not a JSON object"},
        {"null", "not a JSON object"},
        {"{} {}", "not valid JSON"},
        {"{}x", "not valid JSON"},
        {"{}\f", "not valid JSON"},       // form feed is no JSON whitespace
        {"{\"a\":1,}", "not valid JSON"}, // trailing comma
        {"{\"a\" 1}", "not valid JSON"},
        {"{'a':1}", "not valid JSON"},
        {"{a:1}", "not valid JSON"},
        {"{\"a\":tru}", "not valid JSON"},
        {"{\"a\":True}", "not valid JSON"},
        {"{\"a\":[1 2]}", "not valid JSON"},
        {"{\"a\":1", "not valid JSON"},
        {"{\"a\":/*c*/1}", "not valid JSON"},
        // The tree parser ends the input at a NUL byte: what follows the object is never looked at.
        {"{}\0trailing"s, ""},
        {"{\"a\":1\0}"s, "not valid JSON"},
        {"\0{}"s, "not valid JSON"},
        // A leading byte order mark is skipped; a broken one or one later is not.
        {"\xEF\xBB\xBF{}", ""},
        {"\xEF\xBB{}", "not valid JSON"},
        {" \xEF\xBB\xBF{}", "not valid JSON"},
        // Numbers by JSON's grammar.
        {"{\"a\":-0}", ""},
        {"{\"a\":0.5e-3}", ""},
        {"{\"a\":1E+2}", ""},
        {"{\"a\":01}", "not valid JSON"},
        {"{\"a\":+1}", "not valid JSON"},
        {"{\"a\":.5}", "not valid JSON"},
        {"{\"a\":1.}", "not valid JSON"},
        {"{\"a\":1e}", "not valid JSON"},
        {"{\"a\":1e+}", "not valid JSON"},
        {"{\"a\":-}", "not valid JSON"},
        {"{\"a\":-x}", "not valid JSON"},
        {"{\"a\":0x10}", "not valid JSON"},
        {"{\"a\":NaN}", "not valid JSON"},
        {"{\"a\":1e400}", "not valid JSON"}, // past the largest double
        {"{\"a\":-1e400}", "not valid JSON"},
        {"{\"a\":1" + std::string(400, '0') + "}", "not valid JSON"},
        {"{\"a\":1e-400}", ""}, // too small is zero
        // Strings: escapes, surrogate pairs, UTF-8 and control characters.
        {R"({"a":"\" \\ \/ \b \f \n \r \t \u00e9 \u0000"})", ""},
        {R"({"a":"\uD83D\uDE00"})", ""},
        {R"({"a":"\uD83D"})", "not valid JSON"},
        {R"({"a":"\uD83Dx"})", "not valid JSON"},
        {R"({"a":"\uD83D\u0041"})", "not valid JSON"},
        {R"({"a":"\uDE00"})", "not valid JSON"},
        {R"({"a":"\u12G4"})", "not valid JSON"},
        {R"({"a":"\u12"})", "not valid JSON"},
        {R"({"a":"\x"})", "not valid JSON"},
        {R"({"a":"\'"})", "not valid JSON"},
        {"{\"a\":\"tab\there\"}", "not valid JSON"},
        {"{\"a\":\"\x1f\"}", "not valid JSON"},
        {"{\"a\":\"\x7f\"}", ""},
        {"{\"a\":\"line\nbreak\"}", "not valid JSON"},
        {"{\"a\":\"open}", "not valid JSON"},
        {"{\"a\":\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF\"}", ""},
        {"{\"a\":\"\xC3\"}", "not valid JSON"},             // cut short
        {"{\"a\":\"\xC0\xAF\"}", "not valid JSON"},         // overlong
        {"{\"a\":\"\xE0\x80\xAF\"}", "not valid JSON"},     // overlong
        {"{\"a\":\"\xED\xA0\x80\"}", "not valid JSON"},     // a surrogate
        {"{\"a\":\"\xF4\x90\x80\x80\"}", "not valid JSON"}, // past U+10FFFF
        {"{\"a\":\"\xF5\x80\x80\x80\"}", "not valid JSON"},
        {"{\"a\":\"\x80\"}", "not valid JSON"},
        {"{\"\xFF\":1}", "not valid JSON"},
        // Nesting: 64 levels of objects and lists, not 65.
        {deep(64), ""},
        {deep(65), "nested deeper than 64 levels"},
        {deep(65).substr(0, 70), "nested deeper than 64 levels"}, // deep before it is cut short
        {"{\"a\":[}" + deep(70), "not valid JSON"},               // broken before it is deep
        {"{\"a\":\"" + std::string(RecordJson::maxTextBytes, 'x') + "\"}", "larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        const std::string shown = c.text.substr(0, 60);
        EXPECT_EQ(RecordJson::parseObject(c.text).error, c.error) << "tree: " << shown;
        const JsonDocument doc = JsonDocument::parseObject(c.text);
        EXPECT_EQ(doc.error(), c.error) << shown;
        EXPECT_EQ(static_cast<bool>(doc.root()), doc.error().empty()) << shown;
    }
}

// Each number falls into the class the tree gives it, with the same value.
TEST(JsonDocumentTest, NumbersKeepTheTreeParsersClasses) {
    const std::vector<std::string> numbers = {
        "0",
        "-0",
        "7",
        "-7",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "-18446744073709551616",
        "99999999999999999999999",
        "0.0",
        "-0.0",
        "2.5",
        "1e2",
        "1E-2",
        "-1.5e+300",
        "1e-320",
        "4.9e-324",
        "1.7976931348623157e308",
        "0.1000000000000000055511151231257827",
        "123456789012345678901234567890e-10",
    };
    for (const std::string& number : numbers) {
        const std::string text = "{\"n\":" + number + "}";
        const nlohmann::ordered_json tree = RecordJson::parseObject(text).value["n"];
        const JsonDocument doc = JsonDocument::parseObject(text);
        ASSERT_EQ(doc.error(), "") << number;
        const JsonValue n = doc.root().find("n");
        ASSERT_TRUE(n) << number;
        EXPECT_EQ(n.isUnsigned(), tree.is_number_unsigned()) << number;
        EXPECT_EQ(n.isInteger(), tree.is_number_integer() && !tree.is_number_unsigned()) << number;
        EXPECT_EQ(n.isFloat(), tree.is_number_float()) << number;
        if (n.isUnsigned()) {
            EXPECT_EQ(n.unsignedValue(), tree.get<uint64_t>()) << number;
        }
        if (n.isInteger()) {
            EXPECT_EQ(n.integer(), tree.get<int64_t>()) << number;
        }
        const double d = tree.get<double>();
        EXPECT_EQ(n.number(), d) << number;
        EXPECT_EQ(std::signbit(n.number()), std::signbit(d)) << number;
        EXPECT_EQ(n.dump(), tree.dump()) << number;
    }
}

TEST(JsonDocumentTest, StringsAndNamesAreReadWithTheirEscapesResolved) {
    const std::string text =
        R"({"plain":"hero","esc":"a\"b\\c\/d\n\u00e9\uD83D\uDE00\u0000z","n\u0061me":"x","":"empty",)"
        "\"caf\xC3\xA9\":\"\xE2\x82\xAC\"}";
    const nlohmann::ordered_json tree = RecordJson::parseObject(text).value;
    const JsonDocument doc = JsonDocument::parseObject(text);
    ASSERT_EQ(doc.error(), "");
    for (const char* name : {"plain", "esc", "name", "", "caf\xC3\xA9"}) {
        const JsonValue v = doc.root().find(name);
        ASSERT_TRUE(v) << name;
        EXPECT_EQ(v.string(), tree[name].get<std::string>()) << name;
        EXPECT_EQ(v.dump(), tree[name].dump()) << name;
    }
    EXPECT_FALSE(doc.root().find("n\\u0061me"));
    EXPECT_FALSE(doc.root().find("missing"));
}

// A member named twice: the tree keeps the last value, and so does the document, wherever a lookup
// starts and whatever else shares the object.
TEST(JsonDocumentTest, AMemberNamedTwiceReadsAsItsLastValue) {
    const std::string text = R"({"gold":1,"ruby":2,"gold":{"x":[3]},"g\u006fld":4,"ruby":5,"exp":6})";
    const nlohmann::ordered_json tree = RecordJson::parseObject(text).value;
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree["gold"], 4);
    EXPECT_EQ(tree["ruby"], 5);
    const JsonDocument doc = JsonDocument::parseObject(text);
    const JsonValue root = doc.root();
    for (JsonValue from = root.first(); from; from = from.next(root)) {
        EXPECT_EQ(root.find("gold", from).unsignedValue(), 4u) << from.name();
        EXPECT_EQ(root.find("ruby", from).unsignedValue(), 5u) << from.name();
        EXPECT_EQ(root.find("exp", from).unsignedValue(), 6u) << from.name();
    }
    // Many members share the bits of the names seen; only true repeats hide a member.
    std::string many = "{";
    for (int i = 0; i < 300; ++i)
        many += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    many += "\"m7\":-1}";
    const JsonDocument big = JsonDocument::parseObject(many);
    ASSERT_EQ(big.error(), "");
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(big.root().find("m" + std::to_string(i)).number(), i == 7 ? -1 : i) << i;
}

} // namespace
