/*
 * Checks how scenes replace each other: which objects are destroyed, which persist, when a
 * requested load takes place and what lookups find afterwards. A load called from the test body
 * happens at once, while one asked for inside a hook is put off to the end of a frame. Order is
 * read from the shared log, and take() hands over the events since the last call, so a bare take()
 * discards the setup's events.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Handle.h"

namespace {

using Events = EngineFixture::Events;

// Two scenes, "Menu" and "Play", each one object with a probe named after the scene.
class Scenes : public EngineFixture {
  protected:
    Scenes() {
        // The name is a pointer to a string literal, so the copy in the builder stays valid when a
        // load runs it later.
        for (const char* name : {"Menu", "Play"})
            SceneManager::registerScene(name, [this, name](Scene&) { probe(std::string(name) + "Obj"); });
    }
};

TEST_F(Scenes, LoadingReplacesSceneObjectsAndKeepsPersistentOnes) {
    Probe& keeper = probe("Keeper");
    SceneManager::dontDestroyOnLoad(keeper.gameObject());
    // Only the parent is marked as persistent; the child has to move along with it.
    GameObject& keeperChild = make("KeeperChild", &keeper.gameObject());
    SceneManager::loadScene("Menu");
    EXPECT_EQ(SceneManager::activeScene().name(), "Menu");
    // A handle and not a plain pointer, because the object is destroyed by the next load and the
    // handle must then test false.
    Handle<GameObject> menuObj = SceneManager::findByName("MenuObj");
    ASSERT_TRUE(menuObj);
    take();

    SceneManager::loadScene("Play");
    // The old scene is torn down before the new one wakes. MenuObj gets its closing hooks although
    // it never started, and PlayObj's start is not here because it waits for the first frame.
    EXPECT_EQ(take(),
              (Events{"MenuObj.onDisable", "MenuObj.onDestroy", "PlayObj.awake", "PlayObj.onEnable"}));
    EXPECT_FALSE(menuObj);
    EXPECT_EQ(SceneManager::findByName("KeeperChild"), &keeperChild);
    EXPECT_EQ(keeper.gameObject().scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(keeperChild.scene().name(), "DontDestroyOnLoad");
    ASSERT_EQ(SceneManager::activeScene().rootObjects().size(), 1u);
    EXPECT_EQ(SceneManager::activeScene().rootObjects()[0]->name(), "PlayObj");

    engine.stepFixed();
    // Each phase runs through the objects of both scenes before the next phase begins.
    EXPECT_EQ(take(), (Events{"Keeper.start", "PlayObj.start", "Keeper.update", "PlayObj.update",
                              "Keeper.lateUpdate", "PlayObj.lateUpdate"}));
}

TEST_F(Scenes, ALoadAskedForDuringAFrameWaitsForItsEnd) {
    SceneManager::loadScene("Menu");
    Probe& keeper = probe("Keeper");
    SceneManager::dontDestroyOnLoad(keeper.gameObject());
    // What a persistent object keeps of a scene reads as null after the load, never dangles.
    Handle<Probe> kept = SceneManager::findObjectOfType<Probe>();
    // Two probes exist by now. The test needs the one that goes away with its scene, so it makes
    // sure the keeper was not found.
    ASSERT_EQ(kept->gameObject().name(), "MenuObj");
    // The load is asked for in the middle of the update phase, yet Keeper.update and both
    // lateUpdate calls still come before the teardown.
    kept->on("update", [] { SceneManager::loadScene("Play"); });
    take();
    engine.stepFixed();
    EXPECT_EQ(take(), (Events{"MenuObj.start", "Keeper.start", "MenuObj.update", "Keeper.update",
                              "MenuObj.lateUpdate", "Keeper.lateUpdate", "MenuObj.onDisable",
                              "MenuObj.onDestroy", "PlayObj.awake", "PlayObj.onEnable"}));
    EXPECT_EQ(SceneManager::activeScene().name(), "Play");
    EXPECT_FALSE(kept);

    // Asked from a hook outside a frame, it waits for the next frame too: the asker must not vanish mid-hook.
    Probe& asker = probe("Asker");
    asker.on("onDisable", [] { SceneManager::loadScene("Menu"); });
    asker.gameObject().setActive(false);
    EXPECT_EQ(SceneManager::activeScene().name(), "Play");
    engine.stepFixed();
    EXPECT_EQ(SceneManager::activeScene().name(), "Menu");
}

TEST_F(Scenes, AwakeRunsOnceTheWholeSceneIsBuilt) {
    GameObject* seen = nullptr;
    SceneManager::registerScene("Level", [&](Scene&) {
        // The action is attached after the probe was created, which is early enough only because
        // awake is held back until the builder returns. For the same reason the lookup finds an
        // object built later.
        probe("First").on("awake", [&] { seen = SceneManager::findByName("Second"); });
        probe("Second");
        EXPECT_TRUE(log.empty());
    });
    SceneManager::loadScene("Level");
    EXPECT_EQ(take(), (Events{"First.awake", "First.onEnable", "Second.awake", "Second.onEnable"}));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->name(), "Second");
}

TEST_F(Scenes, AsyncLoadClimbsToNinetyPercentAndWaitsForActivation) {
    SceneManager::loadScene("Menu");
    const auto op = SceneManager::loadSceneAsync("Play");
    op->setAllowSceneActivation(false);
    float last = op->progress();
    EXPECT_EQ(last, 0.0f);
    // Each loading frame has to raise the progress, starting from 0.
    for (int frame = 0; frame < AsyncOperation::loadingFrames; ++frame) {
        engine.stepFixed();
        EXPECT_GT(op->progress(), last);
        last = op->progress();
    }
    // Sixty further frames leave the operation at 0.9, since activation is still forbidden.
    engine.advance(1.0f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeScene().name(), "Menu");

    op->setAllowSceneActivation(true);
    // One step after the permission is enough to swap the scenes and bring the progress to 1.
    engine.stepFixed();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeScene().name(), "Play");
    EXPECT_EQ(SceneManager::findByName("MenuObj"), nullptr);
}

TEST_F(Scenes, UnknownScenesThrowNamingTheScene) {
    const std::function<void()> calls[] = {[] { SceneManager::loadScene("Nowhere"); },
                                           [] { SceneManager::loadSceneAsync("Nowhere"); }};
    for (const auto& call : calls) {
        // Caught by hand because the message is examined too. The failure below is reached only
        // when the call returns normally.
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos) << e.what();
        }
    }
}

TEST_F(Scenes, FindObjectOfTypeSearchesActiveAndPersistentScenes) {
    // Types local to this test, so nothing else in a scene can match the search.
    struct Holder : Behaviour {};
    struct SpecialHolder : Holder {};
    EXPECT_EQ(SceneManager::findObjectOfType<Holder>(), nullptr);

    GameObject& hidden = make("Hidden");
    hidden.setActive(false);
    Holder& inHidden = hidden.addComponent<Holder>();
    // A component on an inactive object is found only when the search is told to include inactive
    // ones.
    EXPECT_EQ(SceneManager::findObjectOfType<Holder>(), nullptr);
    EXPECT_EQ(SceneManager::findObjectOfType<Holder>(true), &inHidden);

    GameObject& persistent = make("Persistent");
    SpecialHolder& special = persistent.addComponent<SpecialHolder>();
    SceneManager::dontDestroyOnLoad(persistent);
    // The load destroys Hidden with its holder, so the persistent one is left. It is found
    // although its type only derives from the one searched for.
    SceneManager::loadScene("Menu");
    EXPECT_EQ(SceneManager::findObjectOfType<Holder>(), &special);
    EXPECT_EQ(SceneManager::findObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(SceneManager::findByName("Hidden", true), nullptr);
}

} // namespace
