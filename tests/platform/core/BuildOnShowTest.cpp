#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/BuildOnShow.h"

namespace {

using BuildOnShowTest = EngineFixture;
using Events = EngineFixture::Events;

// A hidden screen whose content is one child "Row" with a probe; the screen's own probe comes after the
// builder, as a screen's behaviour does.
struct Screen {
    GameObject* root = nullptr;
    BuildOnShow* builder = nullptr;
    int builds = 0;
};

void makeHidden(Screen& s, Events& log) {
    s.root = &SceneManager::createObject("Screen");
    s.root->setActive(false);
    GameObject* root = s.root;
    int* builds = &s.builds;
    s.builder = &BuildOnShow::add(*root, [root, builds, &log] {
        ++*builds;
        SceneManager::createObject("Row", root).addComponent<Probe>(log);
    });
    // The screen's behaviour finds its content in place when it wakes.
    root->addComponent<Probe>(log).on(
        "awake", [root, &log] { log.push_back(root->transform().find("Row") ? "Row is there" : "no Row"); });
}

TEST_F(BuildOnShowTest, TheContentIsMadeOnTheFirstShowBeforeTheObjectWakesAndOnlyOnce) {
    Screen s;
    makeHidden(s, log);
    engine.advance(0.1f);
    EXPECT_EQ(s.builds, 0);
    EXPECT_EQ(s.root->transform().childCount(), 0u);
    EXPECT_EQ(take(), Events{});

    s.root->setActive(true);
    EXPECT_EQ(s.builds, 1);
    EXPECT_TRUE(s.builder->built());
    EXPECT_EQ(take(),
              (Events{"Screen.awake", "Row is there", "Screen.onEnable", "Row.awake", "Row.onEnable"}));

    s.root->setActive(false);
    s.root->setActive(true);
    EXPECT_EQ(s.builds, 1);
    EXPECT_EQ(s.root->transform().childCount(), 1u);
    EXPECT_EQ(take(), (Events{"Screen.onDisable", "Row.onDisable", "Screen.onEnable", "Row.onEnable"}));
}

TEST_F(BuildOnShowTest, AParentShownOrABuildAskedForEarlyBuildsItOnce) {
    // Shown through its parent.
    GameObject& canvas = make("Canvas");
    canvas.setActive(false);
    Screen viaParent;
    makeHidden(viaParent, log);
    viaParent.root->transform().setParent(&canvas.transform());
    viaParent.root->setActive(true);
    EXPECT_EQ(viaParent.builds, 0);
    canvas.setActive(true);
    EXPECT_EQ(viaParent.builds, 1);

    // Built before it was ever shown: the first show only wakes what is there.
    Screen early;
    makeHidden(early, log);
    early.builder->build();
    EXPECT_EQ(early.builds, 1);
    take();
    early.root->setActive(true);
    EXPECT_EQ(early.builds, 1);
    EXPECT_EQ(take(),
              (Events{"Screen.awake", "Row is there", "Screen.onEnable", "Row.awake", "Row.onEnable"}));
}

TEST_F(BuildOnShowTest, OnAShownObjectItBuildsAtOnceAndAScreenNeverShownNeverBuilds) {
    GameObject& shown = make("Shown");
    int builds = 0;
    BuildOnShow::add(shown, [&builds] { ++builds; });
    EXPECT_EQ(builds, 1);

    Screen never;
    makeHidden(never, log);
    GameObject::destroy(never.root);
    engine.stepFixed();
    EXPECT_EQ(never.builds, 0);
    EXPECT_EQ(take(), Events{});
}

} // namespace
