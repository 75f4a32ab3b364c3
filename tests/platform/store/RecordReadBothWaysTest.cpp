/*
 * Checks that the two ways of reading a record agree: from a JSON tree and straight from a parsed
 * JsonDocument. Each text is parsed and read both ways, and the parse error, the record written
 * out again, the noted problems and the strict result are compared. The texts are first made up to
 * cover awkward input, then taken from the game's own records and content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/level/LevelData.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Resources.h"
#include "platform/store/RecordJson.h"
#include "support/EveryFieldRecord.h"
#include "support/TestEngine.h"

// A record read from a parsed document holds what it holds when read from the JSON tree, and notes the
// same problems; in strict mode both refuse with the same member.
namespace {

// When error is set, nothing has been read and read keeps its initial state.
struct Reading {
    std::string error; // parse error
    record_test::RecordReading read;
};

// The parse function returns the error and a pointer to the parsed document. The pointer is used
// after that function has returned, so the document must be owned by the caller.
template <class T, class Parse> Reading readWith(const std::string& text, Parse parse) {
    Reading r;
    const auto parsed = parse(text);
    r.error = parsed.first;
    if (r.error.empty()) r.read = record_test::readRecordFrom<T>(*parsed.second);
    return r;
}

template <class T> void expectSameBothWays(const std::string& text, const std::string& what) {
    // Declared outside the lambda and captured by reference, so that the pointer returned from it
    // stays valid while the record is read.
    RecordJson::Parsed tree;
    const Reading fromTree = readWith<T>(text, [&tree](const std::string& t) {
        tree = RecordJson::parseObject(t);
        return std::make_pair(tree.error, &tree.value);
    });
    JsonDocument doc;
    const Reading direct = readWith<T>(text, [&doc](const std::string& t) {
        doc = JsonDocument::parseObject(t);
        return std::make_pair(doc.error(), &doc);
    });
    // For a text that neither way can parse, this is the line that counts; the readings compared
    // below were then left untouched.
    EXPECT_EQ(direct.error, fromTree.error) << what;
    EXPECT_EQ(direct.read.written, fromTree.read.written) << what;
    EXPECT_EQ(direct.read.problems, fromTree.read.problems) << what;
    EXPECT_EQ(direct.read.strict, fromTree.read.strict) << what;
}

TEST(RecordReadBothWaysTest, FieldsProblemsAndStrictErrorsAreTheSame) {
    const std::vector<std::string> texts = {
        "{}",
        R"({"i":-3,"u":4,"big":-5000000000,"ubig":18446744073709551615,"f":0.25,"d":1e300,"kind":0,
            "open":false,"name":"caf\u00e9","pair":[1,2,3],"list":[],"rows":[{"code":"A","number":1},{}],
            "grid":[["x"],[],["y","z"]],"best":{"number":-1},"unknown":{"deep":[[[1]]]}})",
        // Out of range: clamped, or kept for a code.
        R"({"i":2147483648,"u":-1,"big":9223372036854775808,"ubig":-1,"f":1e39,"kind":99999999999})",
        R"({"i":-1e30,"big":-1e19,"ubig":1e30,"u":4294967296.0,"i":3.0})",
        // The wrong type: kept, with the stored text shortened.
        R"({"i":"ten","u":null,"f":"half","open":1,"name":7,"kind":1.5,"pair":{},"list":"x","best":[]})",
        R"({"rows":[{"code":5,"number":"many"},7,{"number":1e400000000000000000000000}]})",
        R"({"rows":[{"code":"a very long text that is shortened when it is named in a problem"}]})",
        R"({"grid":[["ok",1],{"a":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]}],"list":[1,"2",3.5]})",
        // Named twice: the last value counts, for fields and problems alike.
        R"({"i":1,"name":"first","i":"two","name":"second","rows":[{"code":"A","code":"B"}]})",
        R"({"b\u0065st":{"c\u006fde":"\ud83d\ude00\n","number":2},"name":"\u0000"})",
        "[1]",
        "{\"i\":1,}",
    };
    // The start of the text serves as the label of a failure, cut to 60 characters.
    for (const std::string& text : texts)
        expectSameBothWays<record_test::EveryField>(text, text.substr(0, 60));
}

TEST(RecordReadBothWaysTest, GameRecordsAndAuthoredContentReadTheSame) {
    TestEngine engine;
    // The holder is reached through the engine, so the engine has to live to the end of the test.
    DataHolder& holder = engine.holder();
    expectSameBothWays<PlayerData>(RecordJson::write(*holder.playerData()), "PlayerData");
    expectSameBothWays<Inventory>(RecordJson::write(*holder.inventory()), "Inventory");
    // A player record with wrong types and numbers far beyond an int, so that the real record's
    // repairs are compared as well as its clean reading.
    expectSameBothWays<PlayerData>(R"({"level":"9","gold":1e12,"name":42,"ruby":-99999999999})", "hostile");
    expectSameBothWays<MainItemsDefine>(Resources::loadText("data/MainItemsDefine"), "item catalogue");
    // Fails here with a clear cause if the engine came up without any levels.
    ASSERT_FALSE(holder.levelDatas().empty());
    expectSameBothWays<LevelData>(Resources::loadText("GameData/LevelData/1-1"), "level 1-1");
}

} // namespace
