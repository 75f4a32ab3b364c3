#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Handle.h"

namespace {

using Lifecycle = EngineFixture;
using Events = EngineFixture::Events;

Routine countFrames(int* frames) {
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

TEST_F(Lifecycle, HooksRunInOrderAndStartOnlyOnce) {
    GameObject& a = make("A");
    a.addComponent<Probe>(log);
    EXPECT_EQ(take(), (Events{"A.awake", "A.onEnable"}));

    engine.stepFixed();
    engine.stepFixed();
    EXPECT_EQ(take(), (Events{"A.start", "A.update", "A.lateUpdate", "A.update", "A.lateUpdate"}));

    a.setActive(false);
    engine.stepFixed();
    a.setActive(true);
    engine.stepFixed();
    EXPECT_EQ(take(), (Events{"A.onDisable", "A.onEnable", "A.update", "A.lateUpdate"}));

    GameObject::destroy(a);
    engine.stepFixed();
    EXPECT_EQ(take(), (Events{"A.update", "A.lateUpdate", "A.onDisable", "A.onDestroy"}));
}

TEST_F(Lifecycle, AFrameChangedHalfwayGoesOnInTheSameOrder) {
    struct Case {
        const char* name;
        std::function<void(GameObject& b, GameObject& c)> duringAUpdate;
        Events frame;
    };
    const std::vector<Case> cases = {
        {"nothing changes",
         [](GameObject&, GameObject&) {},
         {"A.update", "B.update", "C.update", "A.lateUpdate", "B.lateUpdate", "C.lateUpdate"}},
        {"a later object hidden",
         [](GameObject& b, GameObject&) { b.setActive(false); },
         {"A.update", "B.onDisable", "C.update", "A.lateUpdate", "C.lateUpdate"}},
        // The new one wakes at once and starts next frame, after the older ones.
        {"a component added to a later object",
         [this](GameObject&, GameObject& c) { c.addComponent<Probe>(log); },
         {"A.update", "C.awake", "C.onEnable", "B.update", "C.update", "A.lateUpdate", "B.lateUpdate",
          "C.lateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& a = make("A");
        GameObject& b = make("B");
        GameObject& cObj = make("C");
        bool armed = false;
        a.addComponent<Probe>(log).on("update", [&] {
            if (armed) c.duringAUpdate(b, cObj);
            armed = false;
        });
        b.addComponent<Probe>(log);
        cObj.addComponent<Probe>(log);
        engine.stepFixed();
        take();
        armed = true;
        engine.stepFixed();
        EXPECT_EQ(take(), c.frame);
        for (GameObject* o : {&a, &b, &cObj})
            GameObject::destroy(*o);
        engine.stepFixed();
        take();
    }
}

TEST_F(Lifecycle, NothingRunsWhileHiddenOrDisabledAndStartWaitsForTheFirstEnable) {
    using Toggle = std::function<void(GameObject & parent, GameObject & obj, bool on)>;
    struct Case {
        const char* name;
        Toggle set;
        bool hideBeforeAdding;
        Events whileHidden;
        Events onShow;
    };
    const std::vector<Case> cases = {
        // Hidden from the start: not even awake until first shown.
        {"object inactive",
         [](GameObject&, GameObject& o, bool on) { o.setActive(on); },
         true,
         {},
         {"B.awake", "B.onEnable"}},
        {"parent inactive",
         [](GameObject& p, GameObject&, bool on) { p.setActive(on); },
         true,
         {},
         {"B.awake", "B.onEnable"}},
        {"behaviour disabled",
         [](GameObject&, GameObject& o, bool on) { o.getComponent<Probe>()->setEnabled(on); },
         false,
         {"B.awake", "B.onEnable", "B.onDisable"},
         {"B.onEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = make("P");
        GameObject& obj = make("B", &parent);
        if (c.hideBeforeAdding) c.set(parent, obj, false);
        obj.addComponent<Probe>(log);
        if (!c.hideBeforeAdding) c.set(parent, obj, false);
        engine.advance(0.1f);
        EXPECT_EQ(take(), c.whileHidden);

        c.set(parent, obj, true);
        engine.stepFixed();
        engine.stepFixed();
        Events expected = c.onShow;
        for (const char* e : {"B.start", "B.update", "B.lateUpdate", "B.update", "B.lateUpdate"})
            expected.push_back(e);
        EXPECT_EQ(take(), expected);
        GameObject::destroy(parent);
        engine.stepFixed();
        take();
    }
}

TEST_F(Lifecycle, HidingOrDisablingStopsRoutinesAndInvokesForGood) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, Probe& p, bool on)> set;
    };
    const std::vector<Case> cases = {
        {"hide a parent", [](GameObject& parent, Probe&, bool on) { parent.setActive(on); }},
        {"hide the object", [](GameObject&, Probe& p, bool on) { p.gameObject().setActive(on); }},
        {"disable the behaviour", [](GameObject&, Probe& p, bool on) { p.setEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = make("Parent");
        Probe& p = probe("Child", &parent);
        int frames = 0;
        int invokes = 0;
        const RoutineHandle counting = p.startRoutine(countFrames(&frames));
        p.invokeRepeating([&] { ++invokes; }, 0.1f, 0.1f);
        engine.advance(0.5f);
        ASSERT_GT(frames, 0);
        ASSERT_GT(invokes, 0);

        c.set(parent, p, false);
        EXPECT_FALSE(p.isRoutineRunning(counting));
        EXPECT_FALSE(p.isInvoking());
        const int framesBefore = frames;
        const int invokesBefore = invokes;
        c.set(parent, p, true);
        engine.advance(1.0f);
        EXPECT_EQ(frames, framesBefore);
        EXPECT_EQ(invokes, invokesBefore);
        GameObject::destroy(parent);
        engine.stepFixed();
    }
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameThenHandlesReadNull) {
    // Made first, so it updates first; the target keeps updating for the rest of the frame.
    Probe& killer = probe("K");
    GameObject& target = make("T");
    target.addComponent<Probe>(log);
    Probe& childProbe = probe("TChild", &target);
    Handle<GameObject> targetHandle = target;
    Handle<Probe> childHandle = childProbe;
    engine.stepFixed();
    take();

    bool stillThereAfterDestroy = false;
    killer.on("update", [&] {
        GameObject::destroy(targetHandle.get());
        GameObject::destroy(targetHandle.get()); // twice is harmless
        stillThereAfterDestroy = static_cast<bool>(targetHandle);
    });
    engine.stepFixed();

    EXPECT_TRUE(stillThereAfterDestroy);
    EXPECT_EQ(take(), (Events{"K.update", "T.update", "TChild.update", "K.lateUpdate", "T.lateUpdate",
                              "TChild.lateUpdate", "T.onDisable", "TChild.onDisable", "T.onDestroy",
                              "TChild.onDestroy"}));
    EXPECT_FALSE(targetHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(targetHandle.get(), nullptr);
    EXPECT_THROW(childHandle->enabled(), std::logic_error);
    EXPECT_EQ(SceneManager::findByName("TChild"), nullptr);
    GameObject::destroy(targetHandle.get()); // null is harmless
    engine.stepFixed();
    EXPECT_EQ(take(), (Events{"K.update", "K.lateUpdate"}));
}

TEST_F(Lifecycle, ObjectsMadeDuringUpdateWakeAtOnceAndJoinNextFrame) {
    Probe& spawner = probe("S");
    engine.stepFixed();
    take();
    bool spawned = false;
    spawner.on("update", [&] {
        if (std::exchange(spawned, true)) return;
        probe("New");
        // A component added mid-walk to the object being walked waits for the next frame too.
        spawner.gameObject().addComponent<Probe>(log);
    });
    engine.stepFixed();
    EXPECT_EQ(take(),
              (Events{"S.update", "New.awake", "New.onEnable", "S.awake", "S.onEnable", "S.lateUpdate"}));
    engine.stepFixed();
    EXPECT_EQ(take(), (Events{"S.start", "New.start", "S.update", "S.update", "New.update", "S.lateUpdate",
                              "S.lateUpdate", "New.lateUpdate"}));
}

TEST_F(Lifecycle, ComponentsAreFoundByTypeThroughTheHierarchy) {
    struct Base : Behaviour {};
    struct Derived : Base {};
    GameObject& root = make("Root");
    GameObject& hidden = make("Hidden", &root);
    GameObject& shown = make("Shown", &root);
    hidden.setActive(false);
    Derived& inHidden = hidden.addComponent<Derived>();
    Base& inShown = shown.addComponent<Base>();
    Derived& inShownDerived = shown.addComponent<Derived>();

    EXPECT_EQ(root.getComponent<Base>(), nullptr);
    EXPECT_EQ(shown.getComponent<Base>(), &inShown);
    EXPECT_EQ(shown.getComponent<Derived>(), &inShownDerived);
    EXPECT_EQ(shown.getComponents<Base>(), (std::vector<Base*>{&inShown, &inShownDerived}));
    EXPECT_EQ(root.getComponentInChildren<Derived>(), &inShownDerived);
    EXPECT_EQ(root.getComponentInChildren<Derived>(true), &inHidden);
    EXPECT_EQ(root.getComponentsInChildren<Derived>(true),
              (std::vector<Derived*>{&inHidden, &inShownDerived}));
}

// The frame keeps its list of active objects up to date as objects are shown, hidden, made and
// destroyed; whatever the history, a frame updates exactly the shown objects, oldest first.
TEST_F(Lifecycle, UpdatesFollowTheOrderObjectsWereMadeThroughAnyShowsHidesAndRemovals) {
    struct Made {
        std::string name;
        GameObject* obj;
        int parent; // index into made, -1 at the top
        bool alive;
        int probes;
    };
    std::vector<Made> made;
    std::minstd_rand draw(7);
    int next = 0;
    const auto makeOne = [&] {
        std::vector<int> parents{-1};
        for (int i = 0; i < static_cast<int>(made.size()); ++i)
            if (made[i].alive) parents.push_back(i);
        const int parent = parents[draw() % parents.size()];
        const std::string name = "O" + std::to_string(next++);
        GameObject& obj = make(name, parent < 0 ? nullptr : made[parent].obj);
        obj.addComponent<Probe>(log);
        made.push_back({name, &obj, parent, true, 1});
    };
    const auto shown = [&](int i) {
        for (; i >= 0; i = made[i].parent)
            if (!made[i].obj->activeSelf()) return false;
        return true;
    };
    for (int i = 0; i < 12; ++i)
        makeOne();
    engine.stepFixed();
    take();
    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 3; ++change) {
            std::vector<int> alive;
            for (int i = 0; i < static_cast<int>(made.size()); ++i)
                if (made[i].alive) alive.push_back(i);
            const unsigned kind = draw() % 10;
            if (kind < 2 || alive.size() < 4) {
                makeOne();
            } else if (kind < 3) {
                const int gone = alive[draw() % alive.size()];
                GameObject::destroy(*made[gone].obj);
                // The subtree goes with it; made lists parents before their children.
                made[gone].alive = false;
                for (Made& m : made)
                    if (m.parent >= 0 && !made[m.parent].alive) m.alive = false;
            } else if (kind < 4) {
                Made& m = made[alive[draw() % alive.size()]];
                m.obj->addComponent<Probe>(log);
                ++m.probes;
            } else {
                GameObject& obj = *made[alive[draw() % alive.size()]].obj;
                obj.setActive(!obj.activeSelf());
            }
        }
        engine.stepFixed(); // destroys apply at this frame's end
        take();
        engine.stepFixed();
        Events updates;
        for (const std::string& e : take())
            if (e.ends_with(".update")) updates.push_back(e);
        Events expected;
        for (int i = 0; i < static_cast<int>(made.size()); ++i)
            if (made[i].alive && shown(i))
                for (int p = 0; p < made[i].probes; ++p)
                    expected.push_back(made[i].name + ".update");
        ASSERT_EQ(updates, expected) << "round " << round;
    }
}

} // namespace
