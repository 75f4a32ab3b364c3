/*
 * Checks the numeric and text limits of the enemy table from two sides. The first test takes a
 * fresh copy of the authored table, pushes one value out of range and reads the error that check()
 * throws. The second runs two engines over one shared preference store, with a broken table
 * written between them, and looks at what the second start-up plays and stores.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/enemies/EnemiesDefine.h"
#include "model/holder/DataHolder.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace {

EnemiesDefine authored() {
    EnemiesDefine table;
    table.loadAuthored();
    return table;
}

TEST(EnemiesDefineLimitsTest, TheShippedTableKeepsTheLimitsAndOneStepBeyondAnyIsRefusedByName) {
    EXPECT_NO_THROW(authored().check("data/EnemiesDefine.json"));
    const struct {
        const char* member;
        std::function<void(EnemiesDefine&)> beyond;
    } cases[] = {
        {"member list holds more than 200 kinds", [](EnemiesDefine& t) { t.list.resize(201, t.list[0]); }},
        {"member list[0]._name", [](EnemiesDefine& t) { t.list[0]._name.clear(); }},
        {"member list[1]._name", [](EnemiesDefine& t) { t.list[1]._name = std::string(65, 'K'); }},
        {"member list[2].hp is not in 1..100000", [](EnemiesDefine& t) { t.list[2].hp = 0; }},
        {"member list[2].hp is not in 1..100000", [](EnemiesDefine& t) { t.list[2].hp = 2000000000; }},
        {"member list[3].damage", [](EnemiesDefine& t) { t.list[3].damage = -1; }},
        {"member list[3].defense", [](EnemiesDefine& t) { t.list[3].defense = 100001; }},
        {"member list[4].exp", [](EnemiesDefine& t) { t.list[4].exp = 100001; }},
        {"member list[5].speed", [](EnemiesDefine& t) { t.list[5].speed = 0.0f; }},
        {"member list[5].speed", [](EnemiesDefine& t) { t.list[5].speed = 1e30f; }},
        {"member list[6].increase", [](EnemiesDefine& t) { t.list[6].increase = 2.5f; }},
    };
    // Each case breaks a fresh table, so an earlier breach cannot answer for a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        EnemiesDefine table = authored();
        c.beyond(table);
        try {
            table.check("data/EnemiesDefine.json");
            ADD_FAILURE() << "accepted a table beyond the limits";
        } catch (const ContentError& e) {
            // rfind with position 0 is a prefix test. The message must begin with the file and the
            // member, while the words after that are free unless the case spells them out.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("data/EnemiesDefine.json: ") + c.member, 0), 0u)
                << e.what();
        }
    }
}

TEST(EnemiesDefineLimitsTest, AStoredTableBeyondTheLimitsIsKeptAsideAndTheAuthoredOnePlayed) {
    auto prefs = std::make_shared<MemoryPrefs>();
    { TestEngine first(TestEngine::Options{.prefs = prefs}); }
    // The row's hp of 2000000000 lies far above the limit of 100000.
    const std::string broken = R"({"list":[{"_name":"BANDIT","hp":2000000000,"speed":0.3,"increase":1.06}]})";
    // Written after the first engine is gone, so the second one meets this text when it starts.
    prefs->set("EnemiesDefine", PrefValue::ofString(broken));
    TestEngine second(TestEngine::Options{.prefs = prefs});
    const EnemiesDefine& table = *second.holder().enemiesDefine();
    EXPECT_EQ(table.list.size(), authored().list.size());
    // The refused text moves to the ".corrupt" key unchanged and the authored table takes its
    // place under the normal key.
    EXPECT_EQ(PlayerPrefs::getString("EnemiesDefine"), authored().toJson());
    EXPECT_EQ(PlayerPrefs::getString("EnemiesDefine.corrupt"), broken);
}

} // namespace
