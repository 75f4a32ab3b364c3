/*
 * Checks a signal whose listeners add, remove or destroy things while it is emitting, and
 * connections that tie a listener to the lifetime of their owner. Changes made during an emit must
 * not disturb the calls under way.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Signal.h"

namespace {

TEST(Signal, ListenersChangedWhileEmittingTakeEffectSafely) {
    Signal<int> event;
    std::vector<std::string> calls;
    // 0 is also what a refused listener gets, so it names none. The first listener captures this
    // variable by reference and sees the real id once it is assigned.
    Signal<int>::ListenerId second = 0;
    event.addListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.removeListener(second);                             // not called any more this time
        event.addListener([&](int) { calls.push_back("late"); }); // waits for the next emit
    });
    second = event.addListener([&](int) { calls.push_back("second"); });
    EXPECT_EQ(event.addListener(nullptr), 0u);

    event.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    // The listener added during the first emit is called now, and the one added during this emit
    // has to wait again, so "late" appears once.
    event.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));

    // A listener that tears the signal down stops the rest.
    auto owned = std::make_unique<Signal<>>();
    int after = 0;
    // Frees the signal while its own emit is still running, so emit may not touch the signal after
    // this returns.
    owned->addListener([&] { owned.reset(); });
    owned->addListener([&] { ++after; });
    owned->emit();
    EXPECT_EQ(after, 0);
}

TEST(Signal, ConnectionEndsWithItsOwnerAndMayOutliveTheSignal) {
    Signal<> signal;
    int calls = 0;
    {
        Connection kept = signal.connect([&] { ++calls; });
        signal.emit();
        EXPECT_TRUE(kept.connected());
    }
    signal.emit();
    EXPECT_EQ(calls, 1) << "a destroyed connection listens no more";
    EXPECT_EQ(signal.listenerCount(), 0u);

    // Moved: the new owner disconnects, the old one holds nothing.
    Connection a = signal.connect([&] { ++calls; });
    Connection b = std::move(a);
    EXPECT_FALSE(a.connected());
    // Resetting the moved-from connection must leave the listener alone, which the next emit shows
    // by raising the count to 2.
    a.reset();
    signal.emit();
    EXPECT_EQ(calls, 2);
    // Assigning over a connection ends the listener it held.
    b = Connection{};
    signal.emit();
    EXPECT_EQ(calls, 2);

    // A connection outliving its signal is inert.
    Connection orphan;
    {
        Signal<int> gone;
        orphan = gone.connect([](int) {});
    }
    EXPECT_FALSE(orphan.connected());
    orphan.reset();
}

TEST(Signal, ListenerDisconnectingItselfWhileEmittingIsNotCalledAgain) {
    Signal<> signal;
    int calls = 0;
    // Declared before connecting, because the listener captures it by reference.
    Connection self;
    self = signal.connect([&] {
        ++calls;
        self.reset();
    });
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, 1);
}

} // namespace
