/*
 * Checks how a stored player record is read back: whole, with one member that does not fit, or not
 * readable at all. The tests put JSON text under the player's key, start an engine on that store
 * and look at the record, the copies set aside and the log. The store is shared with the test, so
 * its entries can be read while an engine runs and carried over to the next start. The last test
 * skips the engine and takes one full record through parsing, reading and writing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <functional>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/RecordJson.h"
#include "support/TestEngine.h"

namespace {

// Tells whether one single log line contains both fragments; finding them on two different lines
// does not count.
bool logged(const TestEngine& t, const std::string& a, const std::string& b) {
    for (const auto& line : t.logLines())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

TEST(StoredRecordTest, EveryUnreadableTextIsKeptUnderItsOwnNumber) {
    auto prefs = std::make_shared<MemoryPrefs>();
    // Three ways to be unreadable: an object cut short, text that is not JSON, and valid JSON that
    // is an array instead of an object.
    const std::string torn[] = {R"({"gold":12)", "garbage", "[1,2]"};
    for (const std::string& text : torn) {
        prefs->set("PlayerData", PrefValue::ofString(text));
        // Built inside the loop, so each damaged text meets a start of its own, and the copies
        // from earlier rounds are already in the store.
        TestEngine t(TestEngine::Options{.prefs = prefs});
        EXPECT_EQ(t.holder().playerData()->gold(), 1000) << "started over";
    }
    // The first copy has no number and the next ones count from 2, so a later loss does not
    // overwrite an earlier copy.
    EXPECT_EQ(prefs->get("PlayerData.corrupt")->stringValue, torn[0]);
    EXPECT_EQ(prefs->get("PlayerData.corrupt.2")->stringValue, torn[1]);
    EXPECT_EQ(prefs->get("PlayerData.corrupt.3")->stringValue, torn[2]);
    EXPECT_FALSE(prefs->get("PlayerData.corrupt.4"));
}

// A stored player whose one member does not fit: the rest is read, the member is clamped or kept, the log
// names key and member, the original is kept aside and the repaired record is stored.
TEST(StoredRecordTest, AMemberThatDoesNotFitIsRepairedLoggedAndTheOriginalKept) {
    // The stored value is raw JSON text, quotes included, so a case can hold a number, a string or
    // an array.
    struct Case {
        const char* member;
        const char* stored;
        std::function<bool(const PlayerData&)> holds;
    };
    // A number beyond the range is clamped to the nearer end: 2147483648 is one more than INT_MAX
    // and becomes INT_MAX, and 1e39 becomes FLT_MAX. A value of the wrong kind leaves the member
    // at its default, so gold given as text stays 0 and not the 1000 of a new player. A fraction
    // for an integer is not rounded, and 1 is not taken as true.
    const Case cases[] = {
        {"gold", "2147483648", [](const PlayerData& p) { return p.gold() == INT_MAX; }},
        {"gold", "-99999999999", [](const PlayerData& p) { return p.gold() == INT_MIN; }},
        {"gold", "\"lots\"", [](const PlayerData& p) { return p.gold() == 0; }},
        {"ruby", "1.5", [](const PlayerData& p) { return p.ruby() == 0; }},
        {"name", "[\"a\"]", [](const PlayerData& p) { return p.name().empty(); }},
        {"clickedRate", "1", [](const PlayerData& p) { return !p.clickedRate(); }},
        {"totalIAPPurchared", "1e39", [](const PlayerData& p) { return p.totalIapPurchased() == FLT_MAX; }},
        {"totalKillMons", "9223372036854775807",
         [](const PlayerData& p) { return p.totalKillMons() == INT_MAX; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.stored);
        // For the first case this gives {"exp":3,"gold":2147483648}. The intact exp shows that one
        // bad member does not discard its neighbours.
        const std::string text = std::string(R"({"exp":3,")") + c.member + "\":" + c.stored + "}";
        auto prefs = std::make_shared<MemoryPrefs>();
        prefs->set("PlayerData", PrefValue::ofString(text));
        {
            TestEngine t(TestEngine::Options{.prefs = prefs});
            const PlayerData& p = *t.holder().playerData();
            EXPECT_TRUE(c.holds(p));
            EXPECT_EQ(p.exp(), 3) << "the other members are read";
            EXPECT_TRUE(
                logged(t, "stored record PlayerData: member " + std::string(c.member), "PlayerData.corrupt"));
            EXPECT_EQ(prefs->get("PlayerData.corrupt")->stringValue, text);
            // The repair is written back during the start, without waiting for the player to
            // change anything.
            EXPECT_EQ(prefs->get("PlayerData")->stringValue, t.holder().playerData()->toJson());
        }
        // The repaired record reads cleanly: no second copy, nothing logged.
        TestEngine again(TestEngine::Options{.prefs = prefs});
        // Had the repaired text not been stored, this second start would find the same bad member
        // and log it again.
        EXPECT_FALSE(logged(again, "PlayerData", "corrupt"));
        EXPECT_FALSE(prefs->get("PlayerData.corrupt.2"));
    }
}

// A player record as the game has stored it all along: every member reads back through the queries, and
// writing it again gives the same text, member names and order included.
TEST(StoredRecordTest, AStoredPlayerRecordReadsBackMemberForMember) {
    // The single numbers all differ from one another, so two members read into each other's place
    // would be noticed.
    const std::string stored =
        R"({"name":"Mira","armorSlot":"ARMOR-TITAN-WHITE|1","gloverSlot":"GLOVER-TITAN-WHITE|6",)"
        R"("ringSlot":"EMPTY","amuletSlot":"AMULET-TITAN-WHITE|3","pantsSlot":"PANTS-TITAN-WHITE|5",)"
        R"("shoeSlot":"SHOE-TITAN-WHITE|4","ruby":250,"gold":98765,"energy":42,"skip":3,"level":17,"hp":2345,)"
        R"("exp":321,"atk":210,"def":88,"speed":4,)"
        R"("dailyGift":[1,1,1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],)"
        R"("totalIAPPurchared":49.5,"rewardIAPStackGift":[1,0,-1,-1,-1],"rewardGrownGift":[1,0,-1],)"
        R"("totalLevelPassed":39,"firstDate":"01/31/2026","totalKillMons":1234,"bestCombo":120,"curVip":1,)"
        R"("clickedRate":true,"playCount":27})";
    RecordJson::Parsed parsed = RecordJson::parseObject(stored);
    ASSERT_EQ(parsed.error, "");
    PlayerData p;
    // The returned list names the members that did not fit; empty means that each was taken as
    // stored.
    EXPECT_TRUE(RecordJson::read(p, parsed.value).empty());

    EXPECT_EQ(p.name(), "Mira");
    EXPECT_EQ(p.armorSlot(), "ARMOR-TITAN-WHITE|1");
    EXPECT_EQ(p.gloverSlot(), "GLOVER-TITAN-WHITE|6");
    EXPECT_EQ(p.ringSlot(), "EMPTY");
    EXPECT_EQ(p.amuletSlot(), "AMULET-TITAN-WHITE|3");
    EXPECT_EQ(p.pantsSlot(), "PANTS-TITAN-WHITE|5");
    EXPECT_EQ(p.shoeSlot(), "SHOE-TITAN-WHITE|4");
    EXPECT_EQ(p.ruby(), 250);
    EXPECT_EQ(p.gold(), 98765);
    EXPECT_EQ(p.energy(), 42);
    EXPECT_EQ(p.skip(), 3);
    EXPECT_EQ(p.level(), 17);
    EXPECT_EQ(p.hp(), 2345);
    EXPECT_EQ(p.exp(), 321);
    EXPECT_EQ(p.atk(), 210);
    EXPECT_EQ(p.def(), 88);
    EXPECT_EQ(p.speed(), 4);
    // Rebuilds the stored list from the named states: 1 is collected, 0 can be collected and -1 is
    // locked.
    std::array<int, PlayerData::dailyGiftCount> days;
    days.fill(PlayerData::giftLocked);
    days[0] = days[1] = days[2] = PlayerData::giftCollected;
    days[3] = PlayerData::giftCanCollect;
    EXPECT_EQ(p.dailyGift(), days);
    // 49.5 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(p.totalIapPurchased(), 49.5f);
    EXPECT_EQ(p.rewardIapStackGift(), (std::array<int, PlayerData::vipTierCount>{1, 0, -1, -1, -1}));
    EXPECT_EQ(p.rewardGrownGift(), (std::array<int, PlayerData::grownGiftCount>{1, 0, -1}));
    EXPECT_EQ(p.totalLevelPassed(), 39);
    EXPECT_EQ(p.firstDate(), "01/31/2026");
    EXPECT_EQ(p.totalKillMons(), 1234);
    EXPECT_EQ(p.bestCombo(), 120);
    EXPECT_EQ(p.curVip(), 1);
    EXPECT_TRUE(p.clickedRate());
    EXPECT_EQ(p.playCount(), 27);

    // Compares text, not values: a renamed or reordered member fails here even if reading still
    // works. The spelling of the member names is part of the stored format.
    EXPECT_EQ(RecordJson::write(p), stored);
}

} // namespace
