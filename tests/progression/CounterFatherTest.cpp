/*
 * Checks a static registry of change listeners and the pointer to the live hub. Listeners register
 * for one kind, a change function calls those of its own kind, and current() follows the lifetime
 * of the hub object. Registrations are static, so the fixture has to clear them around each test.
 */
#include <gtest/gtest.h>

#include "model/data/CounterFather.h"

namespace {

class CounterFatherTest : public ::testing::Test {
  protected:
    // Listeners here capture test locals by reference, so one that outlived its test would write
    // to dead variables.
    void SetUp() override { CounterFather::resetStatics(); }
    void TearDown() override { CounterFather::resetStatics(); }
};

TEST_F(CounterFatherTest, InstanceIsTheLiveHub) {
    EXPECT_EQ(CounterFather::current(), nullptr);
    {
        CounterFather hub;
        EXPECT_EQ(CounterFather::current(), &hub);
    }
    EXPECT_EQ(CounterFather::current(), nullptr);
}

TEST_F(CounterFatherTest, EachChangeReachesItsOwnListeners) {
    int calls[6] = {};
    // One count per kind exposes a misdirected call as well as a missing one.
    for (int k = 0; k < 6; ++k)
        CounterFather::addListener(static_cast<CounterFather::Kind>(k), [&calls, k] { ++calls[k]; });
    const struct {
        void (*raise)();
        CounterFather::Kind kind;
    } cases[] = {{CounterFather::changeGold, CounterFather::Kind::Gold},
                 {CounterFather::changeRuby, CounterFather::Kind::Ruby},
                 {CounterFather::changeEnergy, CounterFather::Kind::Energy},
                 {CounterFather::changeSkip, CounterFather::Kind::Skip},
                 {CounterFather::changePlayerStat, CounterFather::Kind::PlayerStat},
                 {CounterFather::changeName, CounterFather::Kind::PlayerName}};
    for (const auto& c : cases) {
        std::fill(std::begin(calls), std::end(calls), 0);
        // No hub exists in this test: the change functions call listeners without one.
        c.raise();
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(calls[k], k == static_cast<int>(c.kind) ? 1 : 0);
    }
}

// A counter hidden by another counter's refresh leaves the list mid-call; it must not be called after.
TEST_F(CounterFatherTest, ListenersMayLeaveWhileNotified) {
    int first = 0, second = 0, third = 0;
    CounterFather::ListenerId secondId = 0, selfId = 0;
    // selfId is captured by reference because it receives its value only after addListener()
    // returns.
    selfId = CounterFather::addListener(CounterFather::Kind::Gold, [&] {
        ++first;
        CounterFather::removeListener(CounterFather::Kind::Gold, selfId);
        CounterFather::removeListener(CounterFather::Kind::Gold, secondId);
        // Added during the call, this listener must wait for the next change: third is 0 after the
        // first and 1 after the second.
        CounterFather::addListener(CounterFather::Kind::Gold, [&] { ++third; });
    });
    secondId = CounterFather::addListener(CounterFather::Kind::Gold, [&] { ++second; });
    CounterFather::changeGold();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 0);
    CounterFather::changeGold();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(CounterFather::listenerCount(CounterFather::Kind::Gold), 1u);
}

} // namespace
