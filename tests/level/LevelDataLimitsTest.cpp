/*
 * Checks which level texts LevelData accepts and what happens to the ones it refuses. One helper
 * builds a level that sits exactly at its limits, and each case pushes a single member past its
 * own, so the error can be matched to that member. Further tests cover bounds on the raw text, and
 * levels stored in PlayerPrefs, where a bad copy is set aside instead of raising an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "model/level/LevelData.h"
#include "model/level/LevelDataLimits.h"
#include "platform/core/Resources.h"
#include "platform/store/KeptCopy.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using Json = nlohmann::ordered_json;
using L = LevelDataLimits;
// Handed to fromText as the source of the text; the expected error messages begin with it.
const std::string path = "GameData/LevelData/1-1.json";

// A playable level with every list and text at its limit.
Json atTheLimits() {
    // A turn is a flat list of triples: kind, count and level, the last two as text. With 100
    // enemies a turn and 50 a triple, the loop adds two triples and reaches the total exactly.
    Json turn = Json::array();
    for (int i = 0; i < L::maxEnemiesPerTurn / L::maxEnemiesPerTriple; ++i)
        turn.insert(turn.end(), {std::string(L::maxKindCodeLength, 'K'),
                                 std::to_string(L::maxEnemiesPerTriple), std::to_string(L::maxEnemyLevel)});
    Json materials = Json::array();
    // The codes stay within 1 to 12, so the 20 pairs run through 1 to 12 and then repeat 1 to 8.
    for (int i = 0; i < L::maxMaterialPairs; ++i)
        materials.insert(materials.end(), {1 + i % 12, L::maxMaterialCount});
    Json scroll = Json::array();
    for (int i = 1; i <= L::maxScrollIds; ++i)
        scroll.push_back(i);
    return Json{{"code", "1-1"},
                {"turn1", turn},
                {"turn2", turn},
                {"turn3", turn},
                {"boss", turn},
                {"materialTurn1", materials},
                {"materialTurn2", materials},
                {"materialTurn3", materials},
                {"scroll", scroll},
                {"nameLevel", std::string(L::maxNameLength, 'n')},
                {"description", std::string(L::maxDescriptionLength, 'd')},
                {"exp", L::maxExp},
                {"gold", L::maxGold}};
}

// Builds a flat list of count triples with the same size and level, so 33 triples of size 1 stay
// far below 100 enemies and break only the limit on triples.
Json triples(int count, const std::string& size, const std::string& level = "1") {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.insert(list.end(), {"BANDIT", size, level});
    return list;
}

TEST(LevelDataLimitsTest, ALevelAtEveryLimitLoadsAndOneStepBeyondAnyIsRefusedByName) {
    EXPECT_NO_THROW(LevelData::fromText(atTheLimits().dump(), path, "1-1"));
    const struct {
        const char* member;
        // Changes a level that is valid until then, so the named member is the one to blame. Two
        // triples of 51 also pass 100 enemies in total, yet the count of the single triple is
        // expected to be reported.
        std::function<void(Json&)> beyond;
    } cases[] = {
        {"member turn1[1] is a count above 50", [](Json& j) { j["turn1"] = triples(1, "100000"); }},
        {"member turn1[1] is a count above 50", [](Json& j) { j["turn1"] = triples(2, "51"); }},
        {"member turn2 holds more than 100 enemies",
         [](Json& j) {
             // The turn already holds 100 enemies in two triples. One more makes 101, while three
             // triples remain well under 32.
             j["turn2"].insert(j["turn2"].end(), {"BANDIT", "1", "1"});
         }},
        {"member turn3 holds more than 32 triples", [](Json& j) { j["turn3"] = triples(33, "1"); }},
        {"member boss[2] is an enemy level above 999", [](Json& j) { j["boss"] = triples(1, "2", "1000"); }},
        {"member turn1[3] is an enemy kind longer than 64",
         [](Json& j) { j["turn1"][3] = std::string(L::maxKindCodeLength + 1, 'K'); }},
        {"member materialTurn1 holds more than 20 pairs",
         [](Json& j) {
             j["materialTurn1"].insert(j["materialTurn1"].end(), {1, 1});
         }},
        {"member materialTurn2[1] is a count above 50", [](Json& j) { j["materialTurn2"][1] = 51; }},
        {"member scroll holds more than 30", [](Json& j) { j["scroll"].push_back(1); }},
        {"member nameLevel is longer than 200", [](Json& j) { j["nameLevel"] = std::string(201, 'n'); }},
        {"member description is longer than 1000",
         [](Json& j) { j["description"] = std::string(1001, 'd'); }},
        {"member exp is above 1000000", [](Json& j) { j["exp"] = L::maxExp + 1; }},
        {"member gold is above 100000", [](Json& j) { j["gold"] = L::maxGold + 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        Json level = atTheLimits();
        c.beyond(level);
        try {
            LevelData::fromText(level.dump(), path, "1-1");
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "loaded a level beyond the limits";
        } catch (const ContentError& e) {
            // Searching from position 0 only makes this a prefix check; the message may go on
            // after the expected words.
            EXPECT_EQ(std::string(e.what()).rfind(path + ": " + c.member, 0), 0u) << e.what();
        }
    }
}

TEST(LevelDataLimitsTest, ALevelFileBeyondTheTextBoundsIsRefusedBeforeItIsRead) {
    // The long name would also break the 200 character limit. Expecting the size message, and
    // comparing it in full, proves that the bound on the text is checked first.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"{\"nameLevel\":\"" + std::string(1 << 20, 'n') + "\"}", "larger than 1 MiB"},
        {"{\"turn1\":" + std::string(100, '[') + std::string(100, ']') + "}", "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        try {
            LevelData::fromText(c.text, path, "1-1");
            ADD_FAILURE() << c.why;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), path + ": " + c.why);
        }
    }
}

TEST(LevelDataLimitsTest, AStoredLevelThatFailsTheChecksIsKeptAsideAndTheAuthoredOnePlayed) {
    // Swaps in a new store before anything is loaded, so the first kept copy can be expected under
    // number 1.
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    const std::string authored = LevelData::load(1, 1)->toJson();
    // The first text breaks a limit; the second is well formed but carries the code of another
    // level.
    for (const std::string& stored :
         {std::string(R"({"turn1":["BANDIT","100000","1"]})"), std::string(R"({"code":"2-5"})")}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::setString("LevelData1-1", stored);
        auto level = LevelData::load(1, 1);
        level->loadFromPref();
        EXPECT_EQ(level->toJson(), authored);
        // The authored level also replaces the bad text in the store, so the next load doesn't
        // meet it again.
        EXPECT_EQ(PlayerPrefs::getString("LevelData1-1"), authored);
        EXPECT_EQ(PlayerPrefs::getString(KeptCopy::nameOf("LevelData1-1", 1)), stored);
        // Frees number 1, because the next round expects its kept copy under the same name.
        PlayerPrefs::deleteKey(KeptCopy::nameOf("LevelData1-1", 1));
    }
    // A stored copy within the checks is what the level shows.
    PlayerPrefs::setString("LevelData1-1", R"({"description":"stored"})");
    auto level = LevelData::load(1, 1);
    level->loadFromPref();
    // The stored text has only a description and is still accepted, so a stored copy need not list
    // every member.
    EXPECT_EQ(level->description, "stored");
}

} // namespace
