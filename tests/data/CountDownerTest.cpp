/*
 * Runs the countdown coroutine on a bare engine without the game and checks its label and its
 * finish event as game time is advanced by hand. Starting the routine shows the first value at
 * once; after that the label moves only with t.advance, scaled by the time scale.
 */
#include <gtest/gtest.h>

#include "model/data/CountDowner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// A countdown label on its own object, counting how often it finished.
class CountDownerTest : public ::testing::Test {
  protected:
    CountDownerTest()
        : obj(SceneManager::createObject("Countdown")), label(obj.addComponent<Text>()),
          countdown(obj.addComponent<CountDowner>()) {
        countdown.wire({&label});
        countdown.onFinish.addListener([this] { ++finished; });
    }

    // Declared first so that the engine exists before the constructor creates the object and its
    // components on it, and is destroyed after the other members.
    TestEngine t{TestEngine::Options{.startGame = false}};
    GameObject& obj;
    Text& label;
    CountDowner& countdown;
    int finished = 0;
};

TEST_F(CountDownerTest, CountsDownInGameSecondsThenFinishesOnce) {

    countdown.startRoutine(countdown.countDownCor(3));
    EXPECT_EQ(label.text(), "00:03");
    t.advance(1.0f);
    EXPECT_EQ(label.text(), "00:02");
    // Paused game time holds the countdown.
    Time::setTimeScale(0.0f);
    t.advance(5.0f);
    EXPECT_EQ(label.text(), "00:02");
    Time::setTimeScale(1.0f);
    // One second passed before the pause and none during it, so these two complete the three.
    t.advance(2.0f);
    EXPECT_EQ(label.text(), "00:00");
    EXPECT_EQ(finished, 1);
    t.advance(3.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(CountDownerTest, StartingAtZeroFinishesAtOnceAndHidingStopsIt) {
    // Zero seconds finish inside startRoutine, with no time advanced.
    countdown.startRoutine(countdown.countDownCor(0));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label.text(), "00:00");

    countdown.startRoutine(countdown.countDownCor(5));
    t.advance(1.0f);
    obj.setActive(false); // leaving the screen stops its countdown
    t.advance(10.0f);
    // One of the five seconds had passed when the object was hidden; the ten after it change
    // nothing, and finished stays at the 1 from the first countdown.
    EXPECT_EQ(label.text(), "00:04");
    EXPECT_EQ(finished, 1);
}

} // namespace
