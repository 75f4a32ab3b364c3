/*
 * Checks the authored levels and the loader that reads them. Two tests walk the whole authored
 * list and hold it against the enemy and scroll tables, two more cover the stored copy in
 * PlayerPrefs and the reading of flat string lists as triples. The last test points the resource
 * root at a temporary directory, writes one text after another to the same level file and reads
 * the ContentError that comes back. The preferences backend and the resource root are set through
 * static calls, so a test that changes the root has to put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "model/enemies/EnemiesDefine.h"
#include "model/items/GetScrollItemById.h"
#include "model/level/LevelData.h"
#include "platform/core/Resources.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

EnemiesDefine authoredEnemies() {
    EnemiesDefine table;
    table.loadAuthored();
    return table;
}

// Enemy hit points a level's ordinary waves bring, at the levels they play at.
int64_t waveHp(const LevelData& level, const EnemiesDefine& enemies) {
    int64_t total = 0;
    for (const auto* list : {&level.turn1, &level.turn2, &level.turn3}) {
        for (const auto& t : LevelData::triples(*list)) {
            const EnemyDefine* row = enemies.getEnemies(t.code);
            // Levels are written from 1 but grow is passed the steps above the first, so level 3
            // passes 2 while 0 and 1 both pass 0. The cast comes before the product, which is
            // therefore worked out in 64 bits. A kind without a row adds nothing here; the
            // load-order test reports it.
            if (row) total += static_cast<int64_t>(t.count) * row->grow(row->hp, std::max(t.level - 1, 0));
        }
    }
    return total;
}

TEST(LevelDataTest, FortyLevelsLoadInPlayOrderAndNameOnlyKnownContent) {
    const EnemiesDefine enemies = authoredEnemies();
    const auto levels = LevelData::loadAuthoredList();
    ASSERT_EQ(levels.size(), 40u);
    const auto& scrollIds = GetScrollItemById::table();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = *levels[i];
        // Chapters hold twenty levels each: index 0 gives 1-1, index 19 gives 1-20 and index 20
        // gives 2-1.
        const std::string expected = std::to_string(i / 20 + 1) + "-" + std::to_string(i % 20 + 1);
        SCOPED_TRACE(expected);
        EXPECT_EQ(level.code, expected);
        EXPECT_FALSE(level.nameLevel.empty());
        EXPECT_FALSE(level.description.empty());
        EXPECT_GT(level.exp, 0);
        EXPECT_GT(level.gold, 0);
        for (const std::string& kind : level.enemyCodes()) {
            EXPECT_NE(enemies.getEnemies(kind), nullptr) << "unknown enemy kind " << kind;
        }
        for (int id : level.scroll)
            EXPECT_TRUE(scrollIds.count(id)) << "scroll id " << id;
        // More material pairs than enemies in a turn would overwrite each other on the last carrier.
        const std::vector<int>* materials[] = {&level.materialTurn1, &level.materialTurn2,
                                               &level.materialTurn3};
        const std::vector<std::string>* turns[] = {&level.turn1, &level.turn2, &level.turn3};
        for (int t = 0; t < 3; ++t) {
            // The lists are flat, so sizes are compared after grouping: [1,1] is one pair, not two
            // materials. An empty material list passes for any turn.
            EXPECT_LE(static_cast<int>(LevelData::pairs(*materials[t]).size()),
                      LevelData::enemyCount(*turns[t]));
            // The most enemies in play at once is 7; a turn larger than the field is still fine, a huge one
            // is not.
            EXPECT_LE(LevelData::enemyCount(*turns[t]), 14);
        }
    }
}

TEST(LevelDataTest, EachChapterGetsHarderAndBossesComeEveryFifthLevel) {
    const EnemiesDefine enemies = authoredEnemies();
    const auto levels = LevelData::loadAuthoredList();
    for (int map = 0; map < 2; ++map) {
        // Neighbours are compared inside one chapter only, and equal totals pass. The step from
        // 1-20 to 2-1 is left out, so a new chapter may open easier than the last one closed.
        for (int n = 1; n < 20; ++n) {
            const LevelData& prev = *levels[map * 20 + n - 1];
            const LevelData& next = *levels[map * 20 + n];
            EXPECT_GE(waveHp(next, enemies), waveHp(prev, enemies)) << next.code;
        }
        for (int n = 1; n <= 20; ++n) {
            const LevelData& level = *levels[map * 20 + n - 1];
            // Equality checks both directions: levels 5, 10, 15 and 20 must have a boss entry, and
            // a boss on another level fails too.
            EXPECT_EQ(level.boss.size() >= 2, n % 5 == 0) << level.code;
        }
    }
    EXPECT_GT(waveHp(*levels[20], enemies), waveHp(*levels[0], enemies));
}

TEST(LevelDataTest, EveryLevelIsStoredUnderItsOwnKey) {
    // A fresh in-memory backend means no entry from another test can satisfy the key checks below.
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    auto first = LevelData::load(1, 1);
    auto second = LevelData::load(1, 2);
    first->save();
    second->save();
    ASSERT_TRUE(PlayerPrefs::hasKey("LevelData1-1"));
    ASSERT_TRUE(PlayerPrefs::hasKey("LevelData1-2"));
    // With one shared key the second save would overwrite the first, so the bare name must stay
    // unused.
    EXPECT_FALSE(PlayerPrefs::hasKey("LevelData"));
    EXPECT_EQ(PlayerPrefs::getString("LevelData1-1"), first->toJson());
    EXPECT_EQ(PlayerPrefs::getString("LevelData1-2"), second->toJson());

    // A missing entry is created under its own key; the stored copy of the other level wins over authored
    // text.
    PlayerPrefs::deleteKey("LevelData1-2");
    // This text holds a description and nothing else, so it also shows that stored members are
    // laid over the loaded ones: turn1 must keep its authored value.
    PlayerPrefs::setString("LevelData1-1", R"({"description":"stored"})");
    auto again1 = LevelData::load(1, 1);
    auto again2 = LevelData::load(1, 2);
    again1->loadFromPref();
    again2->loadFromPref();
    EXPECT_EQ(again1->description, "stored");
    EXPECT_EQ(again1->turn1, first->turn1);
    EXPECT_EQ(PlayerPrefs::getString("LevelData1-2"), second->toJson());
}

TEST(LevelDataTest, TriplesReadCountsAndLevels) {
    // Each enemy group takes three strings: code, count, level. Six strings give two triples, and
    // enemyCount adds the counts, 4 + 2 = 6. Level 0 comes through unchanged, which is why waveHp
    // clamps it itself.
    const std::vector<std::string> turn = {"BANDIT", "4", "2", "WOLF", "2", "0"};
    const auto triples = LevelData::triples(turn);
    ASSERT_EQ(triples.size(), 2u);
    EXPECT_EQ(triples[0].code, "BANDIT");
    EXPECT_EQ(triples[0].count, 4);
    EXPECT_EQ(triples[0].level, 2);
    EXPECT_EQ(triples[1].level, 0);
    EXPECT_EQ(LevelData::enemyCount(turn), 6);
}

// A broken level file is reported with the file and the member, never played.
class BrokenLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = Resources::root();
        // The process id keeps test processes that run side by side out of each other's directory.
        dir_ = std::filesystem::temp_directory_path() / ("talvorin-level-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "GameData" / "LevelData");
        Resources::setRoot(dir_);
    }
    void TearDown() override {
        // The old root goes back before the directory is deleted, so the root does not point at a
        // removed tree. TearDown also runs after a failed assertion.
        Resources::setRoot(saved_);
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& text) {
        // The temporary stream truncates the old text and closes at the end of the statement, so a
        // load that follows reads the whole new text.
        std::ofstream(dir_ / "GameData" / "LevelData" / "1-1.json") << text;
    }
    std::filesystem::path saved_;
    std::filesystem::path dir_;
};

TEST_F(BrokenLevelTest, ErrorNamesFileAndMember) {
    // The closing brace and scroll are left out so each case can append its own ending. Cases that
    // append turn1 or another member already present repeat the key and rely on the later value
    // being the one read.
    const std::string good =
        R"("code":"1-1","turn1":["BANDIT","2","1"],"turn2":["BANDIT","2","1"],)"
        R"("turn3":["BANDIT","2","1"],"boss":[],"materialTurn1":[1,1],"materialTurn2":[],)"
        R"("materialTurn3":[],"nameLevel":"n","description":"d","exp":1,"gold":1)";
    struct Case {
        std::string text;
        std::string member; // empty: the error names only the file
    };
    const std::vector<Case> cases = {
        {"{" + good + R"(,"scroll":[1]})", "-"},                                   // the control: loads
        {"{" + good + R"(,"scroll":"1"})", "member scroll"},                       // wrong type
        {"{" + good + R"(,"scroll":[31]})", "member scroll[0]"},                   // no such scroll id
        {"{" + good + R"(,"scroll":[]})", "member scroll"},                        // nothing to drop
        {"{" + good + R"(,"scroll":[1],"turn1":["BANDIT","2"]})", "member turn1"}, // not triples
        {"{" + good + R"(,"scroll":[1],"turn2":["BANDIT","two","1"]})", "member turn2[1]"},
        {"{" + good + R"(,"scroll":[1],"turn1":["BANDIT","1","1"]})", "member turn1"}, // a lone enemy
        {"{" + good + R"(,"scroll":[1],"turn3":[],"boss":["TYRANT","1","1"]})", "member turn3"},
        {"{" + good + R"(,"scroll":[1],"materialTurn1":[13,1]})", "member materialTurn1[0]"},
        {"{" + good + R"(,"scroll":[1],"materialTurn1":[2]})", "member materialTurn1"},
        {"{" + good + R"(,"scroll":[1],"exp":"many"})", "member exp"},
        {"{" + good + R"(,"scroll":[1],"code":"1-2"})", "member code"},
        {"{" + good, ""}, // not JSON
        {"[1,2]", ""},    // not an object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        // The control shows that the shared text is valid, so the other failures come from what
        // each case appends.
        if (c.member == "-") {
            EXPECT_NO_THROW(LevelData::load(1, 1));
            continue;
        }
        try {
            LevelData::load(1, 1);
            // Reached only when load returns normally. The failure is recorded without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "loaded a broken level";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("GameData/LevelData/1-1.json"), std::string::npos) << what;
            if (!c.member.empty()) {
                EXPECT_NE(what.find(c.member), std::string::npos) << what;
            }
        }
    }
    // An absent file has to raise the same error type as an unreadable one.
    std::filesystem::remove(dir_ / "GameData" / "LevelData" / "1-1.json");
    EXPECT_THROW(LevelData::load(1, 1), ContentError);
}

} // namespace
