/*
 * Follows what an enemy's death sets off: experience, kill counts, coins, leaving play and
 * entering the pool. The tests note the player's figures first, kill an enemy and compare the
 * differences, for an ordinary enemy, a boss and a kill during the tutorial. The last test follows
 * the pool itself, whose enemies outlive the level scene and must let go of its hero and run.
 */
#include "EnemiesFixture.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "play/pickups/Coin.h"
#include "play/pickups/ListCoins.h"

namespace {

class EnemyDeathTest : public EnemiesFixture {
  protected:
    // A mission without an entry reads as 0, so a before and after comparison also works for one
    // that has not been started.
    int mission(const std::string& code) {
        auto* m = t.holder().missionData()->getMission(code);
        return m ? m->done : 0;
    }
    int achievement(const std::string& code) {
        auto* a = t.holder().achievementData()->getAchievementSave(code);
        return a ? a->done : 0;
    }
    static int shownCoins(const ListCoins& list) {
        int n = 0;
        // The list holds its coins from the beginning, so those in view are told apart by being
        // collectable.
        for (const Coin* c : list.coins())
            n += c->collectable() ? 1 : 0;
        return n;
    }
};

TEST_F(EnemyDeathTest, AKillPaysExperienceWithTheBonusCountsOnceAndGoesBackToThePool) {
    placeHero(0.0f);
    ListCoins& coins = ListCoins::build(nullptr, 10);
    // A bonus of 50 percent turns the bandit's 12 experience into 18, which goes both to the run's
    // tally and to the player.
    GameConfig::setAddExpDropBase(50);
    run().setEarnedExp(5);
    PlayerData& player = *t.holder().playerData();
    const int playerExp = player.exp();
    const int kills = player.totalKillMons();
    const int killMons = mission("KILL-MONS");
    const int killMonster = achievement("KILL-MONSTER");
    const int killBoss = mission("KILL-BOSS");

    Enemy& e = spawn("BANDIT", 3.0f);
    ASSERT_EQ(e.exp(), 12);
    ASSERT_TRUE(gm->enemiesPlaying().empty());
    // Put into play by hand, so that its removal at death can be seen.
    gm->putInPlay(e);
    e.setHp(5);
    e.setDefence(0);
    Random::forceNext({99});
    e.hit(10);
    ASSERT_TRUE(e.isDead());
    EXPECT_TRUE(gm->enemiesPlaying().empty()) << "checkGame took it out of play";
    EXPECT_EQ(run().earnedExp(), 5 + 18);
    EXPECT_EQ(player.exp(), playerExp + 18);
    EXPECT_EQ(player.totalKillMons(), kills + 1);
    EXPECT_EQ(mission("KILL-MONS"), killMons + 1);
    EXPECT_EQ(achievement("KILL-MONSTER"), killMonster + 1);
    EXPECT_EQ(mission("KILL-BOSS"), killBoss);
    const int burst = shownCoins(coins);
    EXPECT_GE(burst, 2);
    EXPECT_LE(burst, 4);
    ASSERT_NE(EnemiesPooling::current(), nullptr);
    // It is in the pool from the moment of death, although its object stays visible for a while
    // yet.
    EXPECT_EQ(EnemiesPooling::current()->getEnemy("BANDIT"), &e);

    // A dead enemy takes no more hits, so nothing is counted or handed to the controller twice.
    ASSERT_TRUE(gm->enemiesPlaying().empty());
    // Put back into play on purpose: a second death would take it out again and raise the kill
    // count.
    gm->putInPlay(e);
    e.hit(100);
    EXPECT_EQ(gm->enemiesPlaying().size(), 1u);
    EXPECT_EQ(player.totalKillMons(), kills + 1);

    // The two waits bracket the switch-off: still active 2.9 s after death, inactive by 3.1 s.
    t.advance(2.9f);
    EXPECT_TRUE(e.gameObject().activeSelf());
    t.advance(0.2f);
    EXPECT_FALSE(e.gameObject().activeSelf());
}

TEST_F(EnemyDeathTest, ABossCountsOnlyKillBossAndTheTutorialPaysNothing) {
    placeHero(0.0f);
    PlayerData& player = *t.holder().playerData();
    const int kills = player.totalKillMons();
    const int killMons = mission("KILL-MONS");
    const int killMonster = achievement("KILL-MONSTER");
    const int killBoss = mission("KILL-BOSS");
    Enemy& boss = spawn("TYRANT", 3.0f, 0, true);
    boss.die();
    EXPECT_EQ(mission("KILL-BOSS"), killBoss + 1);
    EXPECT_EQ(mission("KILL-MONS"), killMons);
    EXPECT_EQ(achievement("KILL-MONSTER"), killMonster);
    // A boss leaves the player's total alone, so the single kill expected at the end of this test
    // belongs to the bandit.
    EXPECT_EQ(player.totalKillMons(), kills);

    // Built after the boss died, so a coin in view could only come from the tutorial kill.
    ListCoins& coins = ListCoins::build(nullptr, 10);
    gm->setTutorialDone(false);
    run().setEarnedExp(0);
    const int playerExp = player.exp();
    Enemy& e = spawn("BANDIT", 3.0f);
    e.die();
    EXPECT_EQ(run().earnedExp(), 0);
    EXPECT_EQ(player.exp(), playerExp);
    EXPECT_EQ(shownCoins(coins), 0);
    // The tutorial holds back experience and coins, but the kill itself still counts.
    EXPECT_EQ(player.totalKillMons(), kills + 1);
}

TEST_F(EnemyDeathTest, ThePoolReusesByCodeAndItsEnemiesForgetTheLevelSceneWhenItGoes) {
    placeHero(0.0f);
    Enemy& bandit = spawn("BANDIT", 3.0f);
    Enemy& wolf = spawn("WOLF", 4.0f);
    bandit.carryItem();
    bandit.carryMaterial(5, 3);
    bandit.die();
    wolf.die();
    // This reference is used again after the scene change, which works because the pool outlives
    // the scene.
    EnemiesPooling& pool = *EnemiesPooling::current();
    // Loaded again after death, so resetItemDrop() has something to clear on an enemy that is
    // already pooled.
    bandit.carryItem();
    bandit.carryMaterial(5, bandit.materialNumDrop());
    EXPECT_EQ(pool.getEnemy("WOLF"), &wolf);
    EXPECT_EQ(pool.getEnemy("ORC"), nullptr);
    pool.resetItemDrop();
    EXPECT_FALSE(bandit.hadItem());
    EXPECT_EQ(bandit.materialCodeDrop(), 0);
    EXPECT_EQ(bandit.materialNumDrop(), 0);

    SceneManager::registerScene("Elsewhere", [](Scene&) {});
    SceneManager::loadScene("Elsewhere");
    t.advance(0.1f);
    // The enemies live on in the pool; what they held of the old scene reads as none.
    EXPECT_EQ(pool.getEnemy("BANDIT"), &bandit);
    EXPECT_FALSE(bandit.hero());
    EXPECT_EQ(bandit.run().host(), nullptr);
    // control() is called once while dead and once after being revived, so the missing hero is
    // also met by an enemy that would otherwise decide.
    bandit.gameObject().setActive(true);
    bandit.control(); // nothing to fight: no decision, no crash
    bandit.setDead(false);
    bandit.control();
    EXPECT_TRUE(pool.removeObj(&bandit));
    // A second removal finds nothing and says so.
    EXPECT_FALSE(pool.removeObj(&bandit));
    EXPECT_EQ(pool.getEnemy("BANDIT"), nullptr);
    pool.disableAll();
    EXPECT_FALSE(wolf.gameObject().activeSelf());

    // A second pool gives way to the first.
    GameObject& other = SceneManager::createObject("SecondPool");
    other.addComponent<EnemiesPooling>();
    // The extra pool removes its whole object, not just itself, once the engine has run on.
    t.advance(0.1f);
    EXPECT_EQ(EnemiesPooling::current(), &pool);
    EXPECT_EQ(SceneManager::findByName("SecondPool", true), nullptr);
}

} // namespace
