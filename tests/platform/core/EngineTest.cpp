#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using Events = EngineFixture::Events;
using Frames = EngineFixture;

Routine logEachFrame(Events* out) {
    for (;;) {
        co_await NextFrame{};
        out->push_back("routine");
    }
}

TEST(EngineStart, ResetsTimeRandomPrefsAndEveryStaticsHook) {
    std::vector<int> draws;
    {
        EngineOptions options;
        options.seed = 42;
        Engine first(std::move(options));
        PlayerPrefs::setInt("left over", 1);
        Time::setTimeScale(0.25f);
        first.advance(1.0f);
        draws = {Random::range(0, 1000), Random::range(0, 1000)};
    }

    Events calls;
    EngineOptions options;
    options.seed = 42;
    options.resetStatics = {[&] { calls.push_back(Engine::exists() ? "first" : "no engine"); },
                            [&] { calls.push_back("second"); }};
    Engine second(std::move(options));
    EXPECT_EQ(calls, (Events{"first", "second"}));
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(PlayerPrefs::hasKey("left over"));
    const std::vector<int> again = {Random::range(0, 1000), Random::range(0, 1000)};
    EXPECT_EQ(again, draws);
}

TEST(EngineStart, InstallsTheGivenPrefsAndRefusesASecondEngine) {
    auto prefs = std::make_unique<MemoryPrefs>();
    prefs->set("saved", PrefValue::ofInt(7));
    EngineOptions options;
    options.prefs = std::move(prefs);
    Engine engine(std::move(options));
    EXPECT_EQ(PlayerPrefs::getInt("saved"), 7);
    EXPECT_EQ(&Engine::current(), &engine);
    EXPECT_THROW(Engine{}, std::logic_error);
    EXPECT_EQ(&Engine::current(), &engine);
}

TEST(EngineEnd, DestroysEveryObjectAndLeavesNoCurrentEngine) {
    Events log;
    {
        Engine engine;
        SceneManager::createObject("Scene").addComponent<Probe>(log);
        GameObject& kept = SceneManager::createObject("Kept");
        kept.addComponent<Probe>(log);
        SceneManager::dontDestroyOnLoad(kept);
        log.clear();
    }
    EXPECT_EQ(log, (Events{"Scene.onDisable", "Kept.onDisable", "Scene.onDestroy", "Kept.onDestroy"}));
    EXPECT_FALSE(Engine::exists());
    EXPECT_THROW(Engine::current(), std::logic_error);
}

TEST_F(Frames, StagesRunInTheFrameOrder) {
    const std::pair<FrameStage, const char*> stages[] = {{FrameStage::Draw, "draw"},
                                                         {FrameStage::Physics, "physics"},
                                                         {FrameStage::Input, "input"},
                                                         {FrameStage::Animation, "animation"},
                                                         {FrameStage::Tweens, "tweens"}};
    for (const auto& [stage, name] : stages)
        engine.addStageHook(stage, [this, name = name] { log.push_back(name); });
    Probe& p = probe("P");
    p.startRoutine(logEachFrame(&log));
    p.on("update", [&] { GameObject::destroy(p.gameObject()); });
    take();
    engine.stepFixed();
    EXPECT_EQ(take(), (Events{"input", "P.start", "P.update", "routine", "tweens", "animation", "physics",
                              "P.lateUpdate", "P.onDisable", "P.onDestroy", "draw"}));
}

TEST_F(Frames, TimeScalesGameTimeButNotRealTime) {
    Time::setTimeScale(0.5f);
    engine.advance(1.0f);
    EXPECT_EQ(Time::frameCount(), 60u);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Engine::fixedDeltaTime * 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Engine::fixedDeltaTime);
    Time::setTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Frames, AFixedClockMovesWithTheFramesToTheMillisecond) {
    Clock::setFixed(1'000'000);
    engine.advance(1.0f);
    EXPECT_EQ(Clock::utcMillis(), 1'001'000);
    Time::setTimeScale(0.0f); // the clock is real time
    for (int i = 0; i < 600; ++i)
        engine.stepFixed();
    EXPECT_EQ(Clock::utcMillis(), 1'011'000);
    engine.step(0.1f);
    EXPECT_EQ(Clock::utcMillis(), 1'011'100);
    Clock::useSystem();
}

TEST_F(Frames, MisuseIsReportedNotSwallowed) {
    Probe& p = probe("P");
    GameObject& child = make("Child", &p.gameObject());
    p.on("update", [&] { engine.stepFixed(); });
    EXPECT_THROW(engine.stepFixed(), std::logic_error);
    p.on("update", nullptr);
    EXPECT_THROW(p.transform().setParent(&child.transform()), std::logic_error);
    p.on("onDestroy", [&] { p.gameObject().addComponent<Probe>(log); });
    GameObject::destroy(p.gameObject());
    EXPECT_THROW(engine.stepFixed(), std::logic_error);
}

} // namespace
