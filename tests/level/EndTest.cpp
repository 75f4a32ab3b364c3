/*
 * Plays small custom levels to their end and checks what surrounds a defeat: the countdown and its
 * warnings, paid and video continues, leaving for the menu, and pausing. The fixture writes the
 * level, pools the enemies it needs and loads the scene; the tests then move time forward in
 * measured steps. Losing sets the run's end flag and slows time, and a continue clears the flag
 * again, so the waits between steps let the slow motion run out. The number of pooled enemies
 * matches the waves and bosses written.
 */
#include "level/ControllerFixture.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/hero/Hero.h"
#include "play/level/Timer.h"
#include "ui/hud/GamePausePopup.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/result/GameResult.h"
#include "ui/widgets/VolumeSliders.h"

namespace {
// The player offers only a relative change, so the difference is added. Going from 1000 to 29 adds
// -971.
void setRuby(int value) {
    PlayerData& p = *DataHolder::current()->playerData();
    p.addRuby(value - p.ruby());
}
int ruby() {
    return DataHolder::current()->playerData()->ruby();
}
} // namespace

TEST_F(ControllerFixture, ClockColoursWarningAndTimeOut) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    Timer& timer = *Timer::current();
    ASSERT_TRUE(timer.isRunning()) << "a normal level starts its clock after the opening";
    // Restarts the clock, because part of its time already passed during the opening. The default
    // length is three minutes, so one second later it reads 2: 59. The extra hundredth in the wait
    // makes sure the tick has happened.
    timer.startTimeCountDown();
    t->advance(1.01f);
    EXPECT_EQ(timer.parts().txtTime->text(), "2: 59");

    struct Step {
        int left;
        std::string clock;
        bool red, blinking, warning, dyingMusic;
    };
    // The rows come in pairs around each limit: at 31 nothing has changed, at 30 the colour,
    // blinking and music switch; at 16 there is no warning yet, at 15 there is. Seconds are not
    // padded, so 125 reads 2: 5.
    const std::vector<Step> steps = {
        {125, "2: 5", false, false, false, false}, {31, "0: 31", false, false, false, false},
        {30, "0: 30", true, true, false, true},    {16, "0: 16", true, true, false, true},
        {15, "0: 15", true, true, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.left);
        // Advances by the gap to the next row, for example 125 - 31 = 94 seconds, so the rows must
        // stay in falling order or the step would be negative.
        t->advance(static_cast<float>(timer.getTimeRemaining() - s.left));
        ASSERT_EQ(timer.getTimeRemaining(), s.left);
        EXPECT_EQ(timer.parts().txtTime->text(), s.clock);
        EXPECT_EQ(timer.parts().txtTime->color() == timer.parts().shortTime, s.red);
        EXPECT_EQ(timer.parts()._animator->enabled(), s.blinking);
        EXPECT_EQ(timer.parts().timeOut->activeSelf(), s.warning);
        EXPECT_EQ(gm.isHeroDyingOut(), s.dyingMusic);
    }

    // At 0 the level is lost, in slow motion, and the defeat popup follows 2 s of game time later.
    timer.startTimeCountDown(2);
    t->advance(2.05f);
    EXPECT_TRUE(run().endGame());
    EXPECT_FALSE(timer.isRunning());
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::defeatTimeScale);
    // The wait is much longer than 2 s because game time runs slowly after the loss.
    t->advance(6.8f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(GameResult::current()->parts().popup->activeSelf());
}

TEST_F(ControllerFixture, TutorialEnemiesFallFromFifteenSecondsLeft) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6, true);
    gm.startGame();
    // Of the two enemies in the first turn one is in play and the other is still waiting in
    // enemiesTurn1.
    t->advance(0.5f);
    ASSERT_EQ(gm.enemiesPlaying().size(), 1u);
    Timer::current()->startTimeCountDown(17);
    // The extra 0.02 s carries on through the next two steps, so each one ends just past its tick
    // and not right on it.
    t->advance(1.02f); // 16 left
    EXPECT_EQ(gm.enemiesPlaying().size(), 1u);
    EXPECT_FALSE(run().endGame());
    t->advance(1.0f); // 15: the one in play falls, the last one enters
    EXPECT_EQ(gm.enemiesPlaying().size(), 1u);
    // The count in play is 1 both before and after the fall. The empty waiting list is what proves
    // that the first enemy was replaced by the last.
    EXPECT_TRUE(gm.enemiesTurn1().empty());
    t->advance(1.0f); // 14: it falls too, which ends the tutorial before the clock can
    EXPECT_TRUE(gm.enemiesPlaying().empty());
    // The fixture stored 0 to start the tutorial, so the 1 comes from finishing it. It ends with
    // the first turn, although turns two and three still hold two enemies each.
    EXPECT_EQ(PlayerPrefs::getInt("theFirstGamePlay"), 1);
    EXPECT_FALSE(Timer::current()->isRunning());
}

TEST_F(ControllerFixture, RubyContinuesCostThirtySixtyAndOneFiftyThenStop) {
    writeLevel(1, turns(4, 2, 2));
    GameManager& gm = play(1, 8);
    gm.startGame();
    t->advance(1.5f);
    setRuby(1000);
    // One cost per attempt, where 0 stands for the refused fourth. The first three take 240 of the
    // 1000 rubies, so 760 remain and the refusal cannot come from a lack of rubies.
    const std::vector<int> costs = {30, 60, 150, 0};
    for (size_t i = 0; i < costs.size(); ++i) {
        SCOPED_TRACE(i);
        // A health of 7 keeps the two possible results apart: half of that would be 3, far from
        // half of the maximum.
        gm.parts().hero->setHp(7);
        gm.gameLose();
        ASSERT_TRUE(run().endGame());
        const int before = ruby();
        gm.continues().continueRuby();
        EXPECT_EQ(before - ruby(), costs[i]);
        if (costs[i] == 0) {
            EXPECT_TRUE(run().endGame()) << "a fourth ruby continue is refused";
            EXPECT_EQ(gm.continues().countRuby_playAgain(), 3);
            break;
        }
        EXPECT_FALSE(run().endGame());
        EXPECT_EQ(gm.parts().hero->hp(), gm.parts().hero->maxHp() / 2)
            << "half of full health, not of what was left";
        EXPECT_EQ(Timer::current()->getTimeRemaining(), GameManager::continueTime);
        EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::defeatTimeScale);
        // A continue leaves the slow motion running, as checked above. This wait lets it pass
        // before the next round loses again.
        t->advance(7.0f);
    }
}

TEST_F(ControllerFixture, RubyContinueWithoutEnoughRubyOffersTheShop) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    // One ruby short of the first price of 30. The refusal must neither take the 29 nor use up one
    // of the three continues.
    setRuby(29);
    gm.gameLose();
    gm.continues().continueRuby();
    EXPECT_TRUE(run().endGame());
    EXPECT_EQ(ruby(), 29);
    EXPECT_EQ(gm.continues().countRuby_playAgain(), 0);
    NotificationPopup* popup = NotificationPopup::current();
    ASSERT_TRUE(popup->isShowing());
    EXPECT_EQ(popup->parts().txtContent->text(), "You need");
    EXPECT_EQ(popup->parts().txtValue->text(), "30");
    ASSERT_TRUE(popup->parts().btnOk->click());
    EXPECT_TRUE(gm.parts().shop->activeSelf());
}

TEST_F(ControllerFixture, OneVideoContinuePerLevel) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    gm.gameLose();
    gm.continues().watchVideo();
    // The reward does not arrive within the watchVideo call, so the level is checked only after
    // time has passed.
    t->advance(7.0f);
    EXPECT_FALSE(run().endGame()) << "the watched video continues the level";
    EXPECT_EQ(gm.continues().countWatchVideo_playAgain(), 1);

    gm.gameLose();
    gm.continues().watchVideo();
    t->advance(7.0f);
    // The same wait as for the first video, so the second has had equal time to give a reward and
    // still leaves the level lost.
    EXPECT_TRUE(run().endGame());
    // A late reward report does not give a second one either.
    gm.continues().watchVideoSuccess();
    EXPECT_TRUE(run().endGame());
    EXPECT_EQ(gm.continues().countWatchVideo_playAgain(), 1);
}

TEST_F(ControllerFixture, LeavingReturnsEveryHeldEnemyToThePool) {
    writeLevel(1, turns(3, 2, 2), "[\"BANDIT\",\"2\",\"1\"]");
    // Nine enemies cover the turns of 3 + 2 + 2 and the two bosses. Loading the level takes them
    // all, which is why the pool is empty on the next check.
    GameManager& gm = play(1, 9);
    EnemiesPooling& pool = *EnemiesPooling::current();
    EXPECT_TRUE(pool.listEnemy().empty());
    gm.startGame();
    t->advance(0.5f);
    // One enemy is in play and eight are still held back, so leaving has to return both kinds.
    ASSERT_EQ(gm.enemiesPlaying().size(), 1u);
    gm.loadScene("MainMenu");
    gm.loadScene("MainMenu"); // a second press gives nothing twice
    // Checked before time advances, so the enemies are already back when the scene changes. A
    // second return of the same enemy would push the count above 9.
    EXPECT_EQ(pool.listEnemy().size(), 9u);
    for (Enemy* e : pool.listEnemy())
        EXPECT_FALSE(e->gameObject().activeSelf());
    t->advance(1.0f);
    EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
    // The pool is looked up again after the change of scene and must still hold the nine enemies.
    EXPECT_EQ(EnemiesPooling::current()->listEnemy().size(), 9u);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ControllerFixture, PauseHoldsTheGameAndStoresTheVolumes) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    gm.openPopupGamePause();
    t->advance(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    auto* popup = gm.parts().popupGamePause->getComponent<GamePausePopup>();
    const VolumeSliders::Parts& sliders = gm.parts().popupGamePause->getComponent<VolumeSliders>()->parts();
    // The sliders must work while time stands still. The music value also has to reach the
    // background source that is already playing, not just the preferences.
    sliders.sound->setValue(0.25f);
    sliders.music->setValue(0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME"), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME"), 0.5f);
    EXPECT_FLOAT_EQ(gm.parts().bgAudio->volume(), 0.5f);
    popup->btnResume();
    t->advance(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(gm.parts().popupGamePause->activeSelf());
}
