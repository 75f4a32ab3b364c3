/*
 * Runs the event records inside a whole TestEngine and checks what reaches the player. A mission
 * or achievement is brought to its goal with addDone, then claimed, and the ruby balance is
 * compared before and after, so that a refused claim shows as an unchanged balance. The day change
 * is played by starting several engines on one shared set of prefs with different local times. The
 * last test walks the shipped definitions and looks each gift up in the item catalogue.
 */
#include <gtest/gtest.h>

#include "model/events/AchievementDefine.h"
#include "model/events/MissionDefine.h"
#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/shop/ShopDefine.h"
#include "support/TestEngine.h"

namespace {

TEST(EventsInGameTest, ClaimsPayTheirGiftsOnce) {
    TestEngine t;
    DataHolder& h = t.holder();
    PlayerData& player = *h.playerData();

    const Mission* boss = h.missionDefine()->getMission("KILL-BOSS");
    ASSERT_NE(boss, nullptr);
    // The payout is measured on the ruby balance alone, so the gift has to be in rubies for the
    // checks below to mean anything.
    ASSERT_EQ(boss->gift.type, Common::ItemTypeUI::RUBY);
    const int ruby = player.ruby();
    EXPECT_FALSE(h.missionData()->claim("KILL-BOSS"));
    EXPECT_EQ(player.ruby(), ruby);
    // The goal is read from the definition, so the test holds when the shipped number changes.
    for (int i = 0; i < boss->number; ++i)
        h.missionData()->addDone("KILL-BOSS");
    EXPECT_TRUE(h.missionData()->claim("KILL-BOSS"));
    EXPECT_EQ(player.ruby(), ruby + boss->gift.number);
    EXPECT_FALSE(h.missionData()->claim("KILL-BOSS"));
    EXPECT_EQ(player.ruby(), ruby + boss->gift.number);

    // Two steps reached at once: the first claim leaves the next step claimable, the second waits.
    const Achievement* pass = h.achievementDefine()->getAchievement("PASS-LEVEL");
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->gift.type, Common::ItemTypeUI::RUBY);
    // The first step's goal is number and the second lies numberStep further: with 10 and 5, a
    // report of 15 reaches both.
    const int twoSteps = pass->number + pass->numberStep;
    h.achievementData()->addDone("PASS-LEVEL", twoSteps);
    const int before = player.ruby();
    EXPECT_TRUE(h.achievementData()->reward(pass));
    EXPECT_EQ(player.ruby(), before + pass->gift.number);
    EXPECT_EQ(h.achievementData()->getAchievementSave("PASS-LEVEL")->status, AchievementData::statusReached);
    EXPECT_TRUE(h.achievementData()->reward(pass));
    // The second step pays giftValueStep more than the first. With a gift of 10 and a step of 5,
    // the claims pay 10 and then 15, 25 in all.
    EXPECT_EQ(player.ruby(), before + 2 * pass->gift.number + pass->giftValueStep);
    const auto* save = h.achievementData()->getAchievementSave("PASS-LEVEL");
    EXPECT_EQ(save->curStep, 2);
    // Claiming takes nothing off the progress: done keeps counting from the start while curStep
    // moves on.
    EXPECT_EQ(save->done, twoSteps);
    EXPECT_EQ(save->status, AchievementData::statusClaimed);
    EXPECT_FALSE(h.achievementData()->reward(pass));
    EXPECT_EQ(player.ruby(), before + 2 * pass->gift.number + pass->giftValueStep);
    // The shipped saves and definitions match: nothing was skipped on the way.
    for (const std::string& line : t.logLines())
        EXPECT_EQ(line.find("no definition"), std::string::npos) << line;
}

TEST(EventsInGameTest, MissionsStartOverOnANewDayAndAchievementsDoNot) {
    // Held outside the blocks so that the stored values outlive the engine that wrote them. The
    // first two engines are destroyed before the next one starts on the same prefs.
    std::shared_ptr<MemoryPrefs> prefs;
    {
        TestEngine first;
        prefs = first.prefs();
        first.holder().missionData()->addDone("KILL-MONS", 10);
        first.holder().missionData()->addDone("CRAFT");
        first.holder().achievementData()->addDone("KILL-MONSTER", 10);
        ASSERT_EQ(first.holder().missionData()->getMission("CRAFT")->status, MissionData::statusReached);
    }
    {
        TestEngine sameDay(TestEngine::Options{.localTime = {2026, 3, 10, 23, 59, 0}, .prefs = prefs});
        EXPECT_EQ(sameDay.holder().missionData()->getMission("KILL-MONS")->done, 10);
    }
    // Just over a minute of local time after sameDay, so it is the change of date that resets the
    // missions and not the hours passed.
    TestEngine nextDay(TestEngine::Options{.localTime = {2026, 3, 11, 0, 0, 1}, .prefs = prefs});
    for (const auto& m : nextDay.holder().missionData()->missions()) {
        EXPECT_EQ(m.done, 0) << m.code;
        EXPECT_EQ(m.status, MissionData::statusAhead) << m.code;
    }
    EXPECT_EQ(nextDay.holder().achievementData()->getAchievementSave("KILL-MONSTER")->done, 10);
}

TEST(EventsInGameTest, EveryShippedGiftNamesAnItemTheCatalogueHolds) {
    TestEngine t;
    DataHolder& h = t.holder();
    std::vector<Common::Item> gifts;
    for (const Mission& m : h.missionDefine()->missions)
        gifts.push_back(m.gift);
    for (const Achievement& a : h.achievementDefine()->achievements)
        gifts.push_back(a.gift);
    for (const auto& p : h.shopDefine()->packages)
        gifts.insert(gifts.end(), p.items.begin(), p.items.end());
    // Packages hold a list of items each, while these three lists hold one item per entry.
    for (const auto* list : {&h.shopDefine()->rubys, &h.shopDefine()->items, &h.shopDefine()->staminas}) {
        for (const auto& s : *list)
            gifts.push_back(s.item);
    }
    const MainItemsDefine& items = *h.mainItemsDefine();
    for (const Common::Item& g : gifts) {
        SCOPED_TRACE(g.code);
        EXPECT_GT(g.number, 0);
        // Each kind has its own lookup. Kinds that reach the default, such as gold and rubies, are
        // only checked for a positive number.
        switch (g.type) {
        case Common::ItemTypeUI::RES:
            EXPECT_NE(items.getResByCode(g.code), nullptr);
            break;
        case Common::ItemTypeUI::KEY:
            EXPECT_NE(items.getAttrByCode(g.code), nullptr);
            break;
        case Common::ItemTypeUI::SCROLL:
            EXPECT_NE(items.getScrollByCode(g.code), nullptr);
            break;
        case Common::ItemTypeUI::MAINITEM:
            EXPECT_NE(items.getMainByCode(g.code), nullptr);
            break;
        case Common::ItemTypeUI::SCROLL_RANDOM:
            // The code of a random scroll is a number in text form. Used as both ends of the
            // range, "3" asks for 3 to 3, so the catalogue must hold a scroll at exactly that
            // value. Text that is not a number makes stoi throw, which fails the test.
            EXPECT_NE(items.getRandomItemWithRange(1, std::stoi(g.code), std::stoi(g.code)), nullptr);
            break;
        default:
            break;
        }
    }
}

} // namespace
