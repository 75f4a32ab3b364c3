#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>

#include "model/holder/DataHolder.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "model/progression/PlayerData.h"
#include "support/TestEngine.h"

namespace {

bool logged(const TestEngine& t, const std::string& a, const std::string& b) {
    for (const auto& line : t.logLines())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

TEST(StoredRecordTest, EveryUnreadableTextIsKeptUnderItsOwnNumber) {
    auto prefs = std::make_shared<MemoryPrefs>();
    const std::string torn[] = {R"({"gold":12)", "garbage", "[1,2]"};
    for (const std::string& text : torn) {
        prefs->set("PlayerData", PrefValue::ofString(text));
        TestEngine t(TestEngine::Options{.prefs = prefs});
        EXPECT_EQ(t.holder().playerData()->gold(), 1000) << "started over";
    }
    EXPECT_EQ(prefs->get("PlayerData.corrupt")->stringValue, torn[0]);
    EXPECT_EQ(prefs->get("PlayerData.corrupt.2")->stringValue, torn[1]);
    EXPECT_EQ(prefs->get("PlayerData.corrupt.3")->stringValue, torn[2]);
    EXPECT_FALSE(prefs->get("PlayerData.corrupt.4"));
}

// A stored player whose one member does not fit: the rest is read, the member is clamped or kept, the log
// names key and member, the original is kept aside and the repaired record is stored.
TEST(StoredRecordTest, AMemberThatDoesNotFitIsRepairedLoggedAndTheOriginalKept) {
    struct Case {
        const char* member;
        const char* stored;
        std::function<bool(const PlayerData&)> holds;
    };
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
            EXPECT_EQ(prefs->get("PlayerData")->stringValue, t.holder().playerData()->toJson());
        }
        // The repaired record reads cleanly: no second copy, nothing logged.
        TestEngine again(TestEngine::Options{.prefs = prefs});
        EXPECT_FALSE(logged(again, "PlayerData", "corrupt"));
        EXPECT_FALSE(prefs->get("PlayerData.corrupt.2"));
    }
}

} // namespace
