/*
 * Checks that a record is written as compact JSON and read back through its single fields()
 * method, which names the members once for both directions. The tests fix the exact text, show
 * which fields survive input that does not match, and look at the member path a strict read
 * reports. The last test covers the parser in front of all this, which refuses text that is not an
 * object or is too large or too deep.
 */
#include <gtest/gtest.h>

#include "platform/store/RecordJson.h"

namespace {

enum class Kind { A = 0, B = 1, C = 2 };

struct Row {
    std::string code;
    int number = 0;
    void fields(RecordFields& f) {
        f("code", code);
        f("number", number);
    }
};

// Holds one field of each supported shape used here, down to a list of records and a single nested
// record. The defaults matter, since a member missing from the input leaves them in place.
struct Sample {
    int level = 1;
    float rate = 0.5f;
    bool open = false;
    std::string name = "hero";
    Kind kind = Kind::A;
    int64_t big = 0;
    std::array<int, 3> eat{};
    std::vector<int> slots{1, 2};
    std::vector<Row> rows;
    Row best;
    void fields(RecordFields& f) {
        f("level", level);
        f("rate", rate);
        f("open", open);
        f("name", name);
        f("kind", kind);
        f("big", big);
        f("eat", eat);
        f("slots", slots);
        f("rows", rows);
        f("best", best);
    }
};

TEST(RecordFieldsTest, WritesCompactJsonInDeclarationOrderAndReadsItBack) {
    Sample s;
    s.level = 42;
    s.kind = Kind::C;
    s.big = -5000000000LL;
    s.eat = {1, 0, 3};
    s.rows = {{"RUBY", 3}, {"GOLD", 100}};
    s.best = {"KEY", 1};
    const std::string text = RecordJson::write(s);
    // The members follow the order of the calls in fields(), an enum is written as its number, and
    // there is no white space. Fields left at their defaults are written too.
    EXPECT_EQ(text,
              "{\"level\":42,\"rate\":0.5,\"open\":false,\"name\":\"hero\",\"kind\":2,\"big\":-5000000000,"
              "\"eat\":[1,0,3],\"slots\":[1,2],\"rows\":[{\"code\":\"RUBY\",\"number\":3},"
              "{\"code\":\"GOLD\",\"number\":100}],\"best\":{\"code\":\"KEY\",\"number\":1}}");
    Sample back;
    RecordJson::read(back, RecordJson::parseObject(text).value);
    // The record has no comparison of its own, so equal text stands in for equal fields.
    EXPECT_EQ(RecordJson::write(back), text);
}

TEST(RecordFieldsTest, OverwriteKeepsFieldsThatAreMissingOrOfTheWrongType) {
    Sample s;
    s.name = "kept";
    // "unknown" and "level2" match no field and are passed over.
    auto in = RecordJson::parseObject(
                  R"({"level":"ten","rate":2,"open":1,"name":7,"unknown":[1],"big":12,"slots":{"a":1},
                      "level2":3,"eat":[9],"rows":[{"code":"X","number":"many"}],"kind":99999999999})")
                  .value;
    RecordJson::read(s, in);
    EXPECT_EQ(s.level, 1);      // string for an int
    EXPECT_FLOAT_EQ(s.rate, 2); // an integer fits a float
    EXPECT_FALSE(s.open);       // a number is not a bool
    EXPECT_EQ(s.name, "kept");
    EXPECT_EQ(s.big, 12);
    // An object is not a list, so the default elements stay instead of being cleared.
    EXPECT_EQ(s.slots, (std::vector<int>{1, 2}));
    // A list shorter than the array fills it from the front and leaves the rest at 0.
    EXPECT_EQ(s.eat, (std::array<int, 3>{9, 0, 0}));
    ASSERT_EQ(s.rows.size(), 1u);
    // A bad member does not cost the row its good ones.
    EXPECT_EQ(s.rows[0].code, "X");
    EXPECT_EQ(s.rows[0].number, 0);
    EXPECT_EQ(s.kind, Kind::A); // out of range for the enum's int
}

TEST(RecordFieldsTest, StrictReadingNamesTheMember) {
    Sample s;
    auto in = RecordJson::parseObject(R"({"rows":[{"code":"A","number":1},{"code":5}]})").value;
    try {
        RecordJson::read(s, in, true);
        FAIL() << "accepted a string member holding a number";
    } catch (const ContentError& e) {
        // The message is the path alone. Rows count from 0, so the second row is rows[1]; the
        // first one was read without complaint.
        EXPECT_STREQ(e.what(), "rows[1].code");
    }
}

TEST(RecordJsonTest, ParseRefusesWhatIsNotABoundedObject) {
    struct Case {
        std::string text;
        std::string error;
    };
    // An empty error means the text is accepted. Depth counts the object as well: 60 lists inside
    // it make 61 levels and pass, 70 make 71 and fail. The long text alone is exactly 1 MiB, and
    // the 8 characters around it take it over the limit.
    const std::vector<Case> cases = {
        {"garbage", "not valid JSON"},
        {"{\"gold\":1", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels"},
        {"{\"a\":" + std::string(70, '[') + std::string(70, ']') + "}", "nested deeper than 64 levels"},
        {"{\"a\":\"" + std::string(1 << 20, 'x') + "\"}", "larger than 1 MiB"},
        {"{\"a\":" + std::string(60, '[') + std::string(60, ']') + "}", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordJson::parseObject(c.text).error, c.error) << c.text.substr(0, 40);
    }
}

} // namespace
