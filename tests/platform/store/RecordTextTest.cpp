/*
 * Checks that RecordJson::write, which streams a record as text, gives exactly what dumping the
 * record's JSON tree gives. A common helper compares the two texts, reads the text into a new
 * record and writes that once more. It is fed first with a made-up record full of awkward values,
 * then with the records of a running game. Two further tests compare the side effects: the log
 * lines for numbers that are not finite, and the exception for text that is not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "model/enemies/EnemiesDefine.h"
#include "model/events/AchievementDefine.h"
#include "model/events/DailyGiftDefine.h"
#include "model/events/GrownGiftDefine.h"
#include "model/events/MissionDefine.h"
#include "model/events/VideoGiftData.h"
#include "model/events/VipGiftDefine.h"
#include "model/holder/DataHolder.h"
#include "model/items/CommonItemDefine.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/NItemDefine.h"
#include "model/level/HighScore.h"
#include "model/level/LevelData.h"
#include "model/level/TutorialData.h"
#include "model/progression/AchievementData.h"
#include "model/progression/Inventory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "model/shop/ShopDefine.h"
#include "platform/core/Log.h"
#include "platform/store/RecordJson.h"
#include "support/PlayerSetup.h"
#include "support/TestEngine.h"

// The streamed text of a record must be the very text its JSON tree dumps: saves stay byte-for-byte as
// they were, and both read back to the same record.
namespace {

// Last is the largest value of the one-byte type beneath, so the edge of the range is written and
// read back too.
enum class Code : uint8_t { None = 0, Last = 255 };

struct Inner {
    std::string text;
    double d = 0;
    void fields(RecordFields& f) {
        f("text", text);
        f("d", d);
    }
};

// A record without members still has to come out as an object.
struct Empty {
    void fields(RecordFields&) {}
};

// Has a field of each shape the tests need, including lists of lists, lists of records and a
// record that is empty, since separators and brackets are easiest to get wrong there.
struct Hostile {
    std::string s;
    float f = 0;
    double d = 0;
    int i = 0;
    int64_t big = 0;
    uint64_t ubig = 0;
    bool yes = false;
    Code code = Code::None;
    std::vector<float> floats;
    std::array<double, 2> pair{};
    std::vector<std::string> texts;
    std::vector<Inner> inners;
    std::vector<std::vector<int>> grid;
    Inner one;
    Empty none;
    void fields(RecordFields& r) {
        r("s", s);
        r("f", f);
        r("d", d);
        r("i", i);
        r("big", big);
        r("ubig", ubig);
        r("yes", yes);
        r("code", code);
        r("floats", floats);
        r("pair", pair);
        r("texts", texts);
        r("inners", inners);
        r("grid", grid);
        r("one", one);
        r("none", none);
    }
};

// Takes a non-const reference because fields() is not const: the same method also serves reading,
// which changes the members.
std::string treeText(auto& record) {
    return RecordFields::toJson(record).dump();
}

// Streams record, compares with the tree, then reads the text into a fresh record and streams that.
template <class T> void expectSameTextAndReadBack(T& record, const std::string& what) {
    const std::string text = RecordJson::write(record);
    // Fatal, since reading back a text that is already wrong would only add noise. It leaves this
    // helper alone; the calling test goes on with its next record.
    ASSERT_EQ(text, treeText(record)) << what;
    T back;
    RecordJson::Parsed parsed = RecordJson::parseObject(text);
    ASSERT_EQ(parsed.error, "") << what;
    // No problem may be noted, as everything just written has to fit the field it came from.
    EXPECT_TRUE(RecordJson::read(back, parsed.value).empty()) << what;
    EXPECT_EQ(RecordJson::write(back), text) << what;
}

// Gives the 32 characters below 0x20, the zero byte among them, and then 0x7f. They are added one
// at a time, so the zero byte does not end the string.
std::string allControlCharacters() {
    std::string s;
    for (int c = 0; c < 0x20; ++c)
        s += static_cast<char>(c);
    return s + "\x7f";
}

TEST(RecordTextTest, HostileValuesStreamAsTheTreeDumpsThem) {
    // Includes negative zero, the largest and smallest normal floats and 1e-45f, which is smaller
    // still and stored with reduced precision. 16777217 is 2^24 + 1, which a float cannot hold, so
    // it becomes 16777216.
    const float floats[] = {0.1f,    -0.0f,  1e-7f,  FLT_MAX, -FLT_MAX,
                            FLT_MIN, 1e-45f, 100.0f, 1e20f,   16777217.0f};
    // Needs at least as many entries as floats, because the loop below uses one index for both;
    // each has ten. 5e-324 is the smallest double above zero, and pairs such as 1e15 and 1e16
    // differ in whether plain digits or an exponent is the usual notation.
    const double doubles[] = {0.1, -0.0, M_PI, 1e300, 5e-324, 1e15, 1e16, 123456789012345680.0, 1e-5, 0.0001};
    const std::string texts[] = {"",
                                 "plain",
                                 "quote \" and \\ back",
                                 allControlCharacters(),
                                 "\xc3\xa9t\xc3\xa9",
                                 "\xe6\x97\xa5\xe6\x9c\xac",
                                 "\xf0\x9d\x84\x9e clef",
                                 "/ slash </script>"};
    // Each round picks other values for the fields. There are only 8 texts for 10 rounds, so that
    // index wraps: round 8 uses the first text again.
    for (size_t k = 0; k < std::size(floats); ++k) {
        Hostile h;
        h.s = texts[k % std::size(texts)];
        h.f = floats[k];
        h.d = doubles[k];
        h.i = k % 2 ? INT_MIN : INT_MAX;
        h.big = k % 2 ? INT64_MIN : INT64_MAX;
        // Stays above INT64_MAX in every round, so the number has to be handled as unsigned
        // throughout.
        h.ubig = UINT64_MAX - k;
        h.yes = k % 2;
        h.code = k % 2 ? Code::Last : Code::None;
        // Takes the first k floats: no elements in round 0, nine in round 9.
        h.floats.assign(std::begin(floats), std::begin(floats) + k);
        h.pair = {doubles[k], -doubles[k]};
        h.texts.assign(std::begin(texts), std::end(texts));
        // The first element is shifted against the other fields, and the second is left at its
        // defaults. In round 9 the first gets text 10 % 8 = 2 and number 11 % 10 = 1, which is the
        // negative zero.
        h.inners = {{texts[(k + 1) % std::size(texts)], doubles[(k + 2) % std::size(doubles)]}, {}};
        // Empty lists stand before and after a filled one, to check the commas around them.
        h.grid = {{}, {1, -2}, {}};
        // A float widened to double shows its rounding: 0.1f is no longer 0.1 but about
        // 0.100000001, which takes more digits to write.
        h.one = {"\t\n", floats[k]};
        expectSameTextAndReadBack(h, "case " + std::to_string(k));
    }
    Empty empty;
    EXPECT_EQ(RecordJson::write(empty), "{}");
    EXPECT_EQ(treeText(empty), "{}");
}

TEST(RecordTextTest, NonFiniteNumbersStreamAndLogAsTheTreeDoes) {
    std::vector<std::string> lines;
    // Gathers the lines of both ways of writing, so it has to stay in place until the tree has
    // been built as well.
    Log::setSink([&lines](Log::Level, const std::string& line) { lines.push_back(line); });
    Hostile h;
    h.f = -INFINITY;
    h.d = NAN;
    h.floats = {NAN, INFINITY, -INFINITY};
    h.pair = {INFINITY, NAN};
    h.one.d = -INFINITY;
    const std::string text = RecordJson::write(h);
    // Takes the lines logged by streaming and leaves the vector empty, so that afterwards it holds
    // the tree's lines only.
    const std::vector<std::string> streamed = std::exchange(lines, {});
    const std::string tree = treeText(h);
    Log::setSink(nullptr);
    EXPECT_EQ(text, tree);
    // Same lines in the same order, so a reader of the log cannot tell which way was used.
    EXPECT_EQ(streamed, lines);
    EXPECT_EQ(streamed.size(), 3u) << "f, d and one.d are fields of their own; list elements are not named";
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
}

TEST(RecordTextTest, BrokenUtf8IsRefusedAsTheTreeRefusesIt) {
    // Four ways of being invalid: a byte that never occurs in UTF-8, a two-byte character cut off
    // after its first byte, an encoded surrogate, and a slash spelled in two bytes instead of one.
    for (const char* bad : {"\xff", "ab\xc3", "\xed\xa0\x80", "\xc0\xaf"}) {
        Hostile h;
        // The bad text comes second, so part of the record has already been written when the error
        // arises.
        h.texts = {"fine", bad};
        EXPECT_THROW(RecordJson::write(h), nlohmann::ordered_json::type_error) << bad;
        EXPECT_THROW(treeText(h), nlohmann::ordered_json::type_error) << bad;
    }
}

TEST(RecordTextTest, EveryRecordOfTheGameStreamsAsTheTreeDumpsIt) {
    TestEngine engine;
    DataHolder& holder = engine.holder();
    // Values a player can put into the stored records, next to the first-run state.
    setUpPlayer(*holder.playerData(), {{"name", "N\xc3\xa4me \"\\\x01"}});
    // Thirty pieces share one code but have different keys, ending in 100 to 129. The levels run
    // from 0 to 10 and start over.
    for (int k = 0; k < 30; ++k) {
        MainItemInven piece;
        piece.code = "ARMOR-TITAN-WHITE";
        piece.key = piece.code + "|" + std::to_string(k + 100);
        piece.level = k % 11;
        holder.inventory()->addEntry(piece);
    }
    expectSameTextAndReadBack(*holder.playerData(), "PlayerData");
    expectSameTextAndReadBack(*holder.inventory(), "Inventory");
    expectSameTextAndReadBack(*holder.nItemDefine(), "NItemDefine");
    expectSameTextAndReadBack(*holder.mainItemsDefine(), "MainItemsDefine");
    expectSameTextAndReadBack(*holder.missionDefine(), "MissionDefine");
    expectSameTextAndReadBack(*holder.missionData(), "MissionData");
    expectSameTextAndReadBack(*holder.achievementDefine(), "AchievementDefine");
    expectSameTextAndReadBack(*holder.achievementData(), "AchievementData");
    expectSameTextAndReadBack(*holder.skillData(), "SkillData");
    expectSameTextAndReadBack(*holder.skillDefine(), "SkillDefine");
    expectSameTextAndReadBack(*holder.videoGiftData(), "VideoGiftData");
    expectSameTextAndReadBack(*holder.playerDefine(), "PlayerDefine");
    expectSameTextAndReadBack(*holder.shopDefine(), "ShopDefine");
    expectSameTextAndReadBack(*holder.shopItemDefine(), "ItemDefine");
    expectSameTextAndReadBack(*holder.dailyGiftDefine(), "DailyGiftDefine");
    expectSameTextAndReadBack(*holder.vipGiftDefine(), "VipGiftDefine");
    expectSameTextAndReadBack(*holder.grownGiftDefine(), "GrownGiftDefine");
    expectSameTextAndReadBack(*holder.enemiesDefine(), "EnemiesDefine");
    expectSameTextAndReadBack(*holder.tutorialData(), "TutorialData");
    // With no levels the loop below would check nothing and still pass.
    ASSERT_FALSE(holder.levelDatas().empty());
    for (auto& level : holder.levelDatas())
        expectSameTextAndReadBack(*level, "LevelData" + level->code);

    HighScore::current().setRecord("1-1", 95, 3, 1);
    // The quotes within the level's code have to be escaped in the written scores.
    HighScore::current().setRecord("2-\"7\"", 12, 1, 2);
    // The helper needs a record it may change, so the scores are put into a local first.
    HighScoreData scores = HighScore::data();
    expectSameTextAndReadBack(scores, "highScore");
}

} // namespace
