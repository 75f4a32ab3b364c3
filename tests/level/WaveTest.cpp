/*
 * Drives the wave logic of a GameManager through game time and checks who is in play, who still
 * waits and what the scene shows. The wave tests write a level, load it with play(), call
 * startGame() for a turn, then step the clock or kill enemies; the queue enemiesTurn1() feeds
 * enemiesPlaying(), and a death can bring in more. Once the turns are cleared, bosses come from
 * listBoss() or, without bosses, victory slows Time::timeScale(). The order matters: writeLevel()
 * comes before play(), and startGame() before clearTurn(). The last two tests cover the camera and
 * the authored first level.
 */
#include <algorithm>

#include "level/ControllerFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "play/hero/Hero.h"
#include "play/world/CameraFollow.h"

namespace {
int levelOf(const Enemy* e) {
    return e->level();
}
} // namespace

// Counters and release times of one turn, by its number of enemies.
TEST_F(ControllerFixture, WaveCountersAndReleaseTimes) {
    // The four counters split the turn between them: for 10 enemies 5 + 1 + 1 + 3 = 10, for 3
    // enemies 1 + 0 + 0 + 2 = 3. A changed row has to keep that sum.
    struct Case {
        int enemies;
        int num1s, num2s, numDie, numDieAll;
        std::vector<std::pair<float, size_t>> inPlayAt; // seconds after the turn starts -> enemies in play
        size_t afterFirstKill;
    };
    // In the row for 10, five are in by 4.5 s, the field still holds 5 at 6.5 s, and a sixth is in
    // by 7.5 s; after that the clock alone brings nobody up to 12 s. With 2 or 3 enemies the first
    // one is still alone at 5 s.
    const std::vector<Case> cases = {
        {2, 1, 0, 0, 1, {{0.5f, 1}, {5.0f, 1}}, 1},
        {3, 1, 0, 0, 2, {{0.5f, 1}, {5.0f, 1}}, 2},
        {10, 5, 1, 1, 3, {{0.5f, 1}, {1.5f, 2}, {4.5f, 5}, {6.5f, 5}, {7.5f, 6}, {12.0f, 6}}, 6},
    };
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemies);
        writeLevel(level, turns(c.enemies, 2, 2));
        // The 4 stands for turns 2 and 3 with two enemies each.
        GameManager& gm = play(level, c.enemies + 4);
        ++level;
        gm.startGame();
        EXPECT_EQ(gm.num_1s(), c.num1s);
        EXPECT_EQ(gm.num_2s(), c.num2s);
        EXPECT_EQ(gm.num_die(), c.numDie);
        EXPECT_EQ(gm.num_dieAll(), c.numDieAll);
        float now = 0.0f;
        for (const auto& [at, count] : c.inPlayAt) {
            // inPlayAt holds times since the start of the turn, while advance() takes a step, so
            // the difference is passed: from 1.5 to 4.5 it is 3 s. The times within a row have to
            // rise.
            t->advance(at - now);
            now = at;
            EXPECT_EQ(gm.enemiesPlaying().size(), count) << "at " << at << " s";
        }
        // The first kill brings the replacement (10) or, on an empty field, the whole rest (2, 3).
        gm.enemiesPlaying().front()->die();
        EXPECT_EQ(gm.enemiesPlaying().size(), c.afterFirstKill);
        // The last batch waits for an empty field and then brings everything left.
        while (gm.enemiesPlaying().size() > 1)
            gm.enemiesPlaying().front()->die();
        // With 10 the first kill used up the one replacement, so three are still queued here and
        // come when the last enemy falls. With 2 or 3 the queue was emptied by the first kill, so
        // this block is skipped and the two checks after it cover those rows.
        if (!gm.enemiesTurn1().empty()) {
            EXPECT_EQ(static_cast<int>(gm.enemiesTurn1().size()), c.numDieAll);
            gm.enemiesPlaying().front()->die();
            EXPECT_EQ(static_cast<int>(gm.enemiesPlaying().size()), c.numDieAll);
        }
        EXPECT_TRUE(gm.enemiesTurn1().empty());
        EXPECT_EQ(gm.num_dieAll(), 0);
    }
}

// Turn 2 is turn 1 moved 28 to the right: the left door goes from -5.5 to 22.5, the right door
// from 22.5 to 50.5, the left camera limit from 2 to 30. The left door of turn 2 thus stands where
// the right door of turn 1 stood.
TEST_F(ControllerFixture, TurnStartPlacesDoorsCameraAndMarker) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    EXPECT_TRUE(gm.parts().hand->activeSelf());
    gm.startGame();
    EXPECT_EQ(gm.numGame(), 1);
    EXPECT_FALSE(gm.parts().hand->activeSelf());
    EXPECT_FALSE(gm.parts().boxGameStart->activeSelf());
    EXPECT_TRUE(gm.parts().doorLeft->activeSelf());
    EXPECT_FLOAT_EQ(gm.parts().doorLeft->transform().position().x, -5.5f);
    EXPECT_FLOAT_EQ(gm.parts().doorRight->transform().position().x, 22.5f);
    EXPECT_FLOAT_EQ(gm.parts().cam->zoneLeft(), 2.0f);
    EXPECT_EQ(gm.parts().pointAnimator->currentState(), "point1");

    clearTurn(gm);
    // The way on: pointer, trigger further right, camera limit opened, doors gone.
    EXPECT_TRUE(gm.parts().hand->activeSelf());
    EXPECT_TRUE(gm.parts().boxGameStart->activeSelf());
    EXPECT_FLOAT_EQ(gm.parts().boxGameStart->transform().position().x, 33.5f);
    EXPECT_FLOAT_EQ(gm.parts().cam->zoneRight(), 42.5f);
    EXPECT_FALSE(gm.parts().doorLeft->activeSelf());

    // Walking into the trigger starts turn 2.
    gm.parts().hero->transform().setPosition({33.5f, -0.3f, 0.0f});
    // startGame() is not called here, so numGame() reaching 2 shows that the trigger itself
    // started the turn.
    t->advance(0.1f);
    EXPECT_EQ(gm.numGame(), 2);
    EXPECT_FLOAT_EQ(gm.parts().doorLeft->transform().position().x, 22.5f);
    EXPECT_FLOAT_EQ(gm.parts().doorRight->transform().position().x, 50.5f);
    EXPECT_FLOAT_EQ(gm.parts().cam->zoneLeft(), 30.0f);
    EXPECT_EQ(gm.parts().pointAnimator->currentState(), "point2");
}

// An entry is a triple of kind, count and level, so the stored levels 0, 1 and 3 become 0, 0 and
// 2. The enemies are read before startGame(): they are already built, but inactive.
TEST_F(ControllerFixture, EnemyLevelIsStoredLevelLessOneNeverBelowZero) {
    writeLevel(1, "\"turn1\":[\"BANDIT\",\"1\",\"0\",\"BANDIT\",\"1\",\"1\",\"BANDIT\",\"1\",\"3\"],"
                  "\"turn2\":[\"BANDIT\",\"2\",\"1\"],\"turn3\":[]");
    GameManager& gm = play(1, 5);
    std::vector<int> levels;
    std::transform(gm.enemiesTurn1().begin(), gm.enemiesTurn1().end(), std::back_inserter(levels), levelOf);
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 2}));
    for (Enemy* e : gm.enemiesTurn1()) {
        EXPECT_FALSE(e->gameObject().activeSelf());
        EXPECT_FALSE(e->isBoss());
        EXPECT_TRUE(e->hasEnemyDefine());
    }
}

// A death that leaves seven in play calls no replacement, one that leaves six does. From 8 the
// first kill leaves 7 and nothing else changes; the second leaves 6, one enemy comes in to make 7
// again, and both num_die() and the queue drop by one.
TEST_F(ControllerFixture, ReplacementIsKeptWhileTheFieldIsFull) {
    writeLevel(1, turns(20, 2, 2));
    GameManager& gm = play(1, 24);
    gm.startGame();
    t->advance(8.5f);
    ASSERT_EQ(gm.enemiesPlaying().size(), 7u);
    ASSERT_EQ(gm.num_die(), 3);
    // An eighth in play, as a batch can leave it.
    Enemy* extra = gm.takeLastQueued(1);
    ASSERT_NE(extra, nullptr);
    extra->gameObject().setActive(true);
    extra->resetObjStart();
    gm.putInPlay(*extra);
    // Counted after the extra enemy has left the queue, so the comparisons below see just what the
    // two deaths take from it.
    const size_t waiting = gm.enemiesTurn1().size();

    gm.enemiesPlaying().front()->die();
    EXPECT_EQ(gm.enemiesPlaying().size(), 7u);
    EXPECT_EQ(gm.num_die(), 3) << "a death with 7 still in play must not use up a replacement";
    EXPECT_EQ(gm.enemiesTurn1().size(), waiting);

    gm.enemiesPlaying().front()->die();
    EXPECT_EQ(gm.enemiesPlaying().size(), 7u);
    EXPECT_EQ(gm.num_die(), 2);
    EXPECT_EQ(gm.enemiesTurn1().size(), waiting - 1);
}

// Killing each enemy as it enters empties the field before any replacement can come; the turn still ends.
TEST_F(ControllerFixture, AFieldClearedFasterThanTheReplacementsCanComeStillEndsTheTurn) {
    for (int n : {5, 10}) {
        SCOPED_TRACE(n);
        writeLevel(n, turns(n, 2, 2));
        GameManager& gm = play(n, n + 4);
        gm.startGame();
        // The guard limits the wait to 200 steps of 0.25 s, 50 s of game time, so a turn that
        // never ends fails the checks below instead of hanging the test. The inner loop also kills
        // enemies that a death brings in at once.
        for (int guard = 0; guard < 200 && !gm.parts().boxGameStart->activeSelf(); ++guard) {
            t->advance(0.25f);
            while (!gm.enemiesPlaying().empty())
                gm.enemiesPlaying().front()->die();
        }
        EXPECT_TRUE(gm.enemiesTurn1().empty()) << gm.enemiesTurn1().size() << " never came";
        EXPECT_TRUE(gm.parts().boxGameStart->activeSelf()) << "the way on did not open";
    }
}

TEST_F(ControllerFixture, VictoryAfterTheLastTurnWithoutBosses) {
    struct Case {
        int turn3;
        int wonAfterTurn;
    };
    int level = 1;
    // With an empty third turn the victory comes after turn 2, and the marker still ends on
    // point4. For the second case, the check before turn 1 also shows that the slow motion of the
    // first victory is gone again.
    for (const Case c : {Case{2, 3}, Case{0, 2}}) {
        SCOPED_TRACE(c.turn3);
        writeLevel(level, turns(2, 2, c.turn3));
        GameManager& gm = play(level, 6);
        ++level;
        EXPECT_FALSE(gm.hadBoss());
        for (int turn = 1; turn <= c.wonAfterTurn; ++turn) {
            EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "won before turn " << turn;
            gm.startGame();
            clearTurn(gm);
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::victoryTimeScale);
        EXPECT_EQ(gm.parts().pointAnimator->currentState(), "point4");
        EXPECT_FALSE(run().endGame()) << "the hero may still collect during the victory delay";
        t->advance(6.2f); // 3 s of game time at half speed
        EXPECT_TRUE(run().endGame());
        t->advance(0.5f);
    }
}

// Of n waiting bosses (n + 1) / 2 enter: 3 waiting gives 2 in play and 1 left in listBoss(). No
// startGame() follows the third turn; clearing it is what brings them.
TEST_F(ControllerFixture, BossesEnterInHalvesRoundedUp) {
    struct Case {
        int waiting, released;
    };
    int level = 1;
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}}) {
        SCOPED_TRACE(c.waiting);
        writeLevel(level, turns(2, 2, 2), "[\"BANDIT\",\"" + std::to_string(c.waiting) + "\",\"1\"]");
        GameManager& gm = play(level, 6 + c.waiting);
        ++level;
        ASSERT_TRUE(gm.hadBoss());
        ASSERT_EQ(static_cast<int>(gm.listBoss().size()), c.waiting);
        for (int turn = 1; turn <= 3; ++turn) {
            gm.startGame();
            clearTurn(gm);
        }
        EXPECT_EQ(static_cast<int>(gm.enemiesPlaying().size()), c.released);
        EXPECT_EQ(static_cast<int>(gm.listBoss().size()), c.waiting - c.released);
        EXPECT_TRUE(gm.parts().warningBoss->activeSelf());
        EXPECT_TRUE(gm.parts().BossInfoObj->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "no victory while bosses wait";
    }
}

TEST_F(ControllerFixture, SecondBossComesWithASecondWarning) {
    writeLevel(1, turns(2, 2, 2), "[\"BANDIT\",\"1\",\"1\",\"BANDIT\",\"1\",\"2\"]");
    GameManager& gm = play(1, 8);
    for (int turn = 1; turn <= 3; ++turn) {
        gm.startGame();
        clearTurn(gm);
    }
    ASSERT_EQ(gm.enemiesPlaying().size(), 1u);
    EXPECT_TRUE(gm.enemiesPlaying().front()->isBoss());
    EXPECT_TRUE(gm.parts().warningBoss->activeSelf());
    // The first warning has to be gone before the kill, or the check after it could not tell a
    // second warning from the first.
    t->advance(3.2f);
    EXPECT_FALSE(gm.parts().warningBoss->activeSelf());

    gm.enemiesPlaying().front()->die();
    ASSERT_EQ(gm.enemiesPlaying().size(), 1u);
    EXPECT_TRUE(gm.parts().warningBoss->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    gm.enemiesPlaying().front()->die();
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::victoryTimeScale);
}

TEST_F(ControllerFixture, CameraSnapsToALoweredLimitAndDragsTheFarLayer) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    CameraFollow& cam = *gm.parts().cam;
    cam.setZoneRight(40.0f);
    gm.parts().hero->transform().setPosition({20.0f, -0.3f, 0.0f});
    const float layerBefore = cam.parts().layerBG2->transform().position().x;
    const float camBefore = cam.transform().position().x;
    t->advance(0.5f);
    const float moved = cam.transform().position().x - camBefore;
    // Without real movement the layer check below would pass as 0 against 0. A camera move of 4
    // has to shift layerBG2 by 2.
    ASSERT_GT(moved, 1.0f);
    EXPECT_NEAR(cam.parts().layerBG2->transform().position().x - layerBefore, 0.5f * moved, 1e-3f);

    // The limit is put 3 to the left of the camera, and a single frame has to bring the camera
    // exactly onto it, so the limit acts as a jump and is not eased over several frames.
    cam.setZoneRight(cam.transform().position().x - 3.0f);
    t->advance(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(cam.transform().position().x, cam.zoneRight());
    EXPECT_FLOAT_EQ(cam.transform().position().z, -10.0f);
}

// The authored first level with enemies built from their own resources, fought by hits as the hero's
// punches deliver them.
TEST_F(ControllerFixture, AuthoredFirstLevelPlaysItsFirstTurn) {
    if (!Resources::exists("enemies/BANDIT")) GTEST_SKIP() << "enemy kind resources not authored yet";
    PlayerPrefs::setInt("theFirstGamePlay", 1);
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(1);
    // This test loads the real scene instead of using play(), so map and level are chosen
    // beforehand, and GameManager::current() is read after two seconds of running.
    SceneManager::loadScene("GamePlay");
    t->advance(2.0f);
    GameManager& gm = *GameManager::current();
    ASSERT_FALSE(gm.levelBroken());
    ASSERT_EQ(gm.enemiesTurn1().size(), 3u);
    gm.startGame();
    // One hit per half second on the front enemy, for 50 s at the longest. The kills come through
    // hit() and not die(), and the experience checked at the end shows that the run was credited.
    for (int guard = 0; guard < 100 && !gm.parts().boxGameStart->activeSelf(); ++guard) {
        t->advance(0.5f);
        if (!gm.enemiesPlaying().empty()) gm.enemiesPlaying().front()->hit(1000000);
    }
    EXPECT_TRUE(gm.parts().boxGameStart->activeSelf());
    EXPECT_GT(run().earnedExp(), 0);
}
