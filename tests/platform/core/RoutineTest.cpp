/*
 * Checks the coroutine routines and delayed invokes that a behaviour runs, by stepping the engine
 * a known number of frames and then reading what the coroutines left behind. The coroutines report
 * through pointers to a test's local variables, so those variables have to outlive the routine.
 * The expected counts rest on sixty fixed steps to a second.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Time.h"

namespace {

using Routines = EngineFixture;
using Events = EngineFixture::Events;

// Sets the flag when its frame is destroyed, finished or not.
struct Sentinel {
    // Points outside the coroutine, because the flag is read after the frame holding this object
    // is gone.
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

Routine waitThenMark(bool realtime, float seconds, bool* done) {
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    *done = true;
}

Routine revealSteps(GameObject* cover, Events* out) {
    out->push_back("begin");
    co_await WaitForSeconds{1};
    cover->setActive(false);
    out->push_back("cover hidden");
    co_await WaitForSeconds{0.5f};
    out->push_back("done");
}

Routine waitForFlag(const bool* flag, Events* out) {
    out->push_back("before");
    // Captures the pointer, not the value, so each check reads the flag as it is then.
    co_await WaitUntil{[flag] { return *flag; }};
    out->push_back("after");
}

Routine tickForever(int* ticks, bool* destroyed) {
    // Lives in the coroutine's frame. The loop below has no exit, so this destructor runs only
    // when the frame itself is destroyed.
    Sentinel sentinel{destroyed};
    for (;;) {
        co_await NextFrame{};
        // Counted after the wait, so starting the routine adds nothing and the count equals the
        // frames passed.
        ++*ticks;
    }
}

Routine countFrames(int* frames) {
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

// Takes the handle by pointer because the body already runs inside startRoutine, before the caller
// has a handle to store. The handle is read only on pass number `steps`, so with 3 it has long
// been assigned; with 1 it would still be empty.
Routine stopSelfAfter(Behaviour* owner, const RoutineHandle* self, int steps, int* ran) {
    for (;;) {
        ++*ran;
        // The body carries on to the next wait after this call and is not resumed from there,
        // which leaves the count at `steps`.
        if (*ran == steps) owner->stopRoutine(*self);
        co_await NextFrame{};
    }
}

Routine spawnChild(Behaviour* owner, Events* out, bool* childDestroyed) {
    out->push_back("parent");
    int ticks = 0;
    // The child writes to a local of this coroutine's frame, so it must not run on after the
    // parent has ended. Stopping both together keeps to that.
    owner->startRoutine(tickForever(&ticks, childDestroyed));
    out->push_back("child started");
    co_await NextFrame{};
    owner->stopAllRoutines(); // stops itself and the child
    co_await NextFrame{};
    out->push_back("never");
}

Routine fail() {
    co_await NextFrame{};
    // Thrown after a wait, so the error comes out of a frame step and not out of startRoutine.
    throw std::runtime_error("routine failed");
}

// Frames stepped until done, or -1 if not within maxFrames.
int framesUntil(Engine& engine, const bool& done, int maxFrames) {
    // Steps first and looks afterwards, so the result counts the frame in which the flag was set:
    // a one-second wait at normal speed gives 60.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        engine.stepFixed();
        if (done) return frame;
    }
    return -1;
}

TEST_F(Routines, TimedWaitsFollowGameTimeOrRealTime) {
    struct Case {
        const char* name;
        float timeScale;
        bool realtime;
        int frames; // -1: never
    };
    // At half speed one second of game time takes 120 frames, while real time still needs 60. The
    // limit of 300 frames leaves ample room before a case counts as never ending.
    const Case cases[] = {
        {"game time, normal speed", 1.0f, false, 60}, {"game time, half speed", 0.5f, false, 120},
        {"game time, paused", 0.0f, false, -1},       {"real time, half speed", 0.5f, true, 60},
        {"real time, paused", 0.0f, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe& p = probe("Timer");
        Time::setTimeScale(c.timeScale);
        bool done = false;
        p.startRoutine(waitThenMark(c.realtime, 1.0f, &done));
        EXPECT_EQ(framesUntil(engine, done, 300), c.frames);
        Time::setTimeScale(1.0f);
        // The paused case is still waiting here and holds a pointer to this pass's flag, so its
        // object is destroyed before the next pass begins.
        GameObject::destroy(p.gameObject());
    }
}

TEST_F(Routines, StepsRunInOrderFromTheFirstStepOn) {
    Probe& p = probe("Intro");
    GameObject& cover = make("Cover");
    Events steps;
    p.startRoutine(revealSteps(&cover, &steps));
    EXPECT_EQ(steps, (Events{"begin"})); // up to the first wait at once

    // 59 steps stop one frame short of the second, so the single step after it must be the one
    // that hides the cover. The half-second wait starts there: 29 more steps reach frame 89, and
    // frame 90 ends it.
    engine.advance(59 * Engine::fixedDeltaTime);
    EXPECT_TRUE(cover.activeSelf());
    engine.stepFixed(); // 1 s
    EXPECT_FALSE(cover.activeSelf());
    engine.advance(29 * Engine::fixedDeltaTime);
    EXPECT_EQ(steps, (Events{"begin", "cover hidden"}));
    engine.stepFixed(); // 1.5 s
    EXPECT_EQ(steps, (Events{"begin", "cover hidden", "done"}));
}

TEST_F(Routines, WaitUntilChecksOncePerFrameAndPassesAtOnceWhenAlreadyTrue) {
    Probe& p = probe("Waiter");
    bool flag = false;
    Events out;
    p.startRoutine(waitForFlag(&flag, &out));
    engine.advance(1.0f);
    EXPECT_EQ(out, (Events{"before"}));
    flag = true;
    engine.stepFixed();
    EXPECT_EQ(out, (Events{"before", "after"}));

    out.clear();
    const RoutineHandle h = p.startRoutine(waitForFlag(&flag, &out));
    // With the flag already true the wait lets the body run to its end inside startRoutine, so the
    // handle returned belongs to a finished routine.
    EXPECT_EQ(out, (Events{"before", "after"}));
    EXPECT_FALSE(p.isRoutineRunning(h));
}

TEST_F(Routines, StoppedRoutinesEndAndTheirFramesAreFreed) {
    Probe& p = probe("Runner");
    int aTicks = 0, bTicks = 0;
    bool aFreed = false, bFreed = false;
    const RoutineHandle a = p.startRoutine(tickForever(&aTicks, &aFreed));
    const RoutineHandle b = p.startRoutine(tickForever(&bTicks, &bFreed));
    EXPECT_NE(a, b);
    engine.advance(0.1f);
    // 0.1 s is six frames of 1/60 s.
    EXPECT_EQ(aTicks, 6);

    p.stopRoutine(a);
    EXPECT_TRUE(aFreed);
    EXPECT_FALSE(p.isRoutineRunning(a));
    EXPECT_TRUE(p.isRoutineRunning(b));
    engine.advance(0.1f);
    // The stopped routine keeps its 6 ticks while the other goes from 6 to 12.
    EXPECT_EQ(aTicks, 6);
    EXPECT_EQ(bTicks, 12);

    // Destroying the object frees the frames of what is still running.
    GameObject::destroy(p.gameObject());
    engine.stepFixed();
    EXPECT_TRUE(bFreed);
}

TEST_F(Routines, ARoutineCanStopItselfAndStartOthers) {
    Probe& p = probe("Runner");
    RoutineHandle self;
    int ran = 0;
    // The first pass runs at once, the second and third in the next two frames, and the third
    // stops the routine. The rest of the second must add nothing.
    self = p.startRoutine(stopSelfAfter(&p, &self, 3, &ran));
    engine.advance(1.0f);
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(p.isRoutineRunning(self));

    Events out;
    bool childFreed = false;
    p.startRoutine(spawnChild(&p, &out, &childFreed));
    engine.advance(1.0f);
    // The parent stops itself in the first frame, so its last entry is missing although many
    // frames follow.
    EXPECT_EQ(out, (Events{"parent", "child started"}));
    EXPECT_TRUE(childFreed);
}

TEST_F(Routines, RefusedWhileInactiveAndErrorsReachTheCaller) {
    Probe& p = probe("Runner");
    p.gameObject().setActive(false);
    bool done = false;
    // A refused start returns a handle that tests false. Had the routine been kept for later, its
    // zero-second wait would have ended soon after the object became active again.
    EXPECT_FALSE(p.startRoutine(waitThenMark(false, 0.0f, &done)));
    p.gameObject().setActive(true);
    engine.advance(0.5f);
    EXPECT_FALSE(done);

    const RoutineHandle h = p.startRoutine(fail());
    // The step that resumes the routine passes its exception on to whoever stepped the engine, and
    // the routine counts as ended.
    EXPECT_THROW(engine.stepFixed(), std::runtime_error);
    EXPECT_FALSE(p.isRoutineRunning(h));
    engine.stepFixed(); // the engine goes on
}

TEST_F(Routines, InvokesFollowGameTimeKeepTheirScheduleAndCancelApart) {
    Probe& p = probe("Invoker");
    int once = 0, repeated = 0;
    p.invoke([&] { ++once; }, 1.0f);
    // 0.125 s is 7.5 frames: only a kept schedule fires on each 0.125 mark.
    p.invokeRepeating([&] { ++repeated; }, 0.5f, 0.125f);
    // 29 frames are about 0.483 s, just short of the first call at 0.5 s.
    engine.advance(29 * Engine::fixedDeltaTime);
    EXPECT_EQ(repeated, 0);
    engine.advance(31 * Engine::fixedDeltaTime); // 1 s: 0.5, 0.625, 0.75, 0.875, 1
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    // Counting each interval from the frame that fired would take 8 frames a time and give only 75
    // calls in these ten seconds, not 80.
    engine.advance(10.0f); // 80 marks later
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 85);

    // Stopping routines leaves invokes alone; pausing holds them.
    p.stopAllRoutines();
    Time::setTimeScale(0.0f);
    engine.advance(1.0f);
    EXPECT_TRUE(p.isInvoking());
    EXPECT_EQ(repeated, 85);
    Time::setTimeScale(1.0f);
    // A quarter of a second holds two marks, so 85 becomes 87; the paused second added none to
    // catch up on.
    engine.advance(0.25f);
    EXPECT_EQ(repeated, 87);

    p.cancelInvoke();
    EXPECT_FALSE(p.isInvoking());
    engine.advance(1.0f);
    EXPECT_EQ(repeated, 87);
    EXPECT_THROW(p.invokeRepeating([] {}, 0.0f, 0.0f), std::invalid_argument);
}

TEST_F(Routines, AWaitBegunDuringAFrameEndsNoSoonerThanTheNextOne) {
    Probe& p = probe("Starter");
    int frames = 0;
    bool done = false;
    // The start hook runs inside the first step, so both waits begin in the middle of a frame.
    // Neither the next-frame wait nor the zero-second one may end in that same frame.
    p.on("start", [&] {
        p.startRoutine(countFrames(&frames));
        p.startRoutine(waitThenMark(false, 0.0f, &done));
    });
    engine.stepFixed();
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(done);
    engine.stepFixed();
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(done);
}

} // namespace
