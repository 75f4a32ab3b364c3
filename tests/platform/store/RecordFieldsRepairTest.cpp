/*
 * Checks what becomes of stored values that do not fit the field they are read into. Reading
 * normally goes on: a number out of range is moved to the nearest limit, a value of the wrong type
 * leaves the field as it was, and either way a problem naming the member is returned. Strict
 * reading throws instead. The last test takes the opposite direction, where numbers that JSON
 * cannot express are replaced while writing and reported in the log.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/RecordJson.h"

namespace {

enum class Kind { A = 0, B = 1 };

struct Inner {
    int number = 5;
    void fields(RecordFields& f) { f("number", number); }
};

// Most defaults differ from zero, so that a field which kept its value can be told from one that
// was reset.
struct Stored {
    int i = 7;
    uint32_t u = 9;
    int64_t big = 0;
    float f = 0.5f;
    double d = 0;
    Kind kind = Kind::B;
    bool open = true;
    std::string name = "hero";
    std::array<int, 2> pair{4, 4};
    std::vector<int> list;
    Inner inner;
    void fields(RecordFields& f) {
        f("i", i);
        f("u", u);
        f("big", big);
        // The parameter hides the member of the same name, hence the this.
        f("f", this->f);
        f("d", d);
        f("kind", kind);
        f("open", open);
        f("name", name);
        f("pair", pair);
        f("list", list);
        f("inner", inner);
    }
};

// One stored member each: what the field holds afterwards, and which problem (if any) is noted.
TEST(RecordFieldsRepairTest, OutOfRangeIsClampedTheWrongTypeKeepsTheValueAndBothAreNoted) {
    struct Case {
        const char* json;
        std::function<bool(const Stored&)> holds;
        const char* member; // nullptr: no problem
        bool clamped;
    };
    // The limits are passed by as little as one: 2147483648 is INT_MAX + 1 and 4294967296 is
    // UINT32_MAX + 1, while 1e39 lies beyond FLT_MAX, about 3.4e38. A fraction decides by its
    // value: 3.0 is whole and read as 3 without a problem, but 12.5 is not rounded and the field
    // keeps its 7.
    const Case cases[] = {
        {R"({"i":2147483648})", [](const Stored& s) { return s.i == INT_MAX; }, "i", true},
        {R"({"i":-2147483649})", [](const Stored& s) { return s.i == INT_MIN; }, "i", true},
        {R"({"i":99999999999999999999})", [](const Stored& s) { return s.i == INT_MAX; }, "i", true},
        {R"({"i":-1e30})", [](const Stored& s) { return s.i == INT_MIN; }, "i", true},
        {R"({"i":3.0})", [](const Stored& s) { return s.i == 3; }, nullptr, false},
        {R"({"i":12.5})", [](const Stored& s) { return s.i == 7; }, "i", false},
        {R"({"i":"ten"})", [](const Stored& s) { return s.i == 7; }, "i", false},
        {R"({"i":null})", [](const Stored& s) { return s.i == 7; }, "i", false},
        {R"({"u":-1})", [](const Stored& s) { return s.u == 0; }, "u", true},
        {R"({"u":4294967296})", [](const Stored& s) { return s.u == UINT32_MAX; }, "u", true},
        {R"({"big":9223372036854775808})", [](const Stored& s) { return s.big == INT64_MAX; }, "big", true},
        {R"({"big":-1e19})", [](const Stored& s) { return s.big == INT64_MIN; }, "big", true},
        {R"({"f":1e39})", [](const Stored& s) { return s.f == FLT_MAX; }, "f", true},
        {R"({"f":-1e39})", [](const Stored& s) { return s.f == -FLT_MAX; }, "f", true},
        {R"({"f":"half"})", [](const Stored& s) { return s.f == 0.5f; }, "f", false},
        {R"({"d":1e300})", [](const Stored& s) { return s.d == 1e300; }, nullptr, false},
        // The edge of a code's type is no known code: the current one stays.
        {R"({"kind":99999999999})", [](const Stored& s) { return s.kind == Kind::B; }, "kind", false},
        {R"({"open":1})", [](const Stored& s) { return s.open; }, "open", false},
        {R"({"name":7})", [](const Stored& s) { return s.name == "hero"; }, "name", false},
        {R"({"pair":[1,"x"]})",
         [](const Stored& s) {
             // An array has its elements already, so the bad second one keeps its default 4 while
             // the first takes the 1.
             return s.pair == std::array<int, 2>{1, 4};
         },
         "pair[1]", false},
        {R"({"list":[1,"x",5000000000]})",
         [](const Stored& s) {
             // A vector gets new elements, so the bad one holds 0 rather than an earlier value,
             // and it still takes its place: the 5000000000 behind it stays third and is clamped.
             return s.list == std::vector<int>{1, 0, INT_MAX};
         },
         "list[1]", false},
        {R"({"list":{"a":1}})", [](const Stored& s) { return s.list.empty(); }, "list", false},
        {R"({"inner":{"number":"many"}})", [](const Stored& s) { return s.inner.number == 5; },
         "inner.number", false},
        {R"({"inner":[]})", [](const Stored& s) { return s.inner.number == 5; }, "inner", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new record for each case, so no case sees values read by the one before.
        Stored s;
        const auto problems = RecordJson::read(s, RecordJson::parseObject(c.json).value);
        EXPECT_TRUE(c.holds(s));
        if (!c.member) {
            EXPECT_TRUE(problems.empty());
            continue;
        }
        // Stops before the indexing below. Only the first problem is compared; a case such as the
        // mixed list may note more.
        ASSERT_FALSE(problems.empty());
        // Members inside others are named by their path, as in "pair[1]" or "inner.number".
        EXPECT_EQ(problems[0].member, c.member);
        EXPECT_EQ(problems[0].clamped, c.clamped);
    }
}

// The three wordings differ in their ending: a clamped number names the limit used, a kept text
// names the current value in quotes, and a kept list is not written out.
TEST(RecordFieldsRepairTest, AProblemLineSaysWhatWasStoredAndWhatIsUsed) {
    Stored s;
    const auto problems =
        RecordJson::read(s, RecordJson::parseObject(R"({"i":2147483648,"name":7,"list":{}})").value);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line(), "i: 2147483648 is out of range; using 2147483647");
    EXPECT_EQ(problems[1].line(), "name: 7 is not a text; using \"hero\"");
    EXPECT_EQ(problems[2].line(), "list: {} is not a list; kept as it was");
}

// Strict reading is also narrower about types: 3.0, which the lenient table above accepts for an
// int, is refused here. One element out of range is enough to refuse a whole list.
TEST(RecordFieldsRepairTest, StrictReadingStillRefusesInsteadOfClamping) {
    for (const char* json : {R"({"i":2147483648})", R"({"u":-1})", R"({"i":3.0})", R"({"f":1e39})",
                             R"({"list":[1,2,9999999999]})"}) {
        Stored s;
        EXPECT_THROW(RecordJson::read(s, RecordJson::parseObject(json).value, true), ContentError) << json;
    }
}

TEST(RecordFieldsRepairTest, NonFiniteNumbersAreWrittenFiniteAndNamed) {
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it has to be removed before the test returns.
    Log::setSink([&lines](Log::Level, const std::string& line) { lines.push_back(line); });
    Stored s;
    s.f = std::numeric_limits<float>::quiet_NaN();
    s.d = -std::numeric_limits<double>::infinity();
    const std::string text = RecordJson::write(s);
    Log::setSink(nullptr);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;

    Stored back;
    // Reading the text back without a problem shows that the replacements are in range for their
    // fields, -DBL_MAX included.
    EXPECT_TRUE(RecordJson::read(back, RecordJson::parseObject(text).value).empty());
    EXPECT_EQ(back.f, 0.0f) << "NaN has no nearer value than the zero a field starts from";
    EXPECT_EQ(back.d, -DBL_MAX);
    // One line per replaced field, in the order in which fields() visits them: f before d.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("field f held NaN"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("field d held an infinity"), std::string::npos) << lines[1];

    // Inside lists too.
    EXPECT_EQ(RecordFields::toJson(std::vector<float>{INFINITY, NAN}).dump(),
              RecordFields::toJson(std::vector<float>{FLT_MAX, 0.0f}).dump());
}

} // namespace
