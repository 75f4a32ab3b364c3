/*
 * Checks clip playback, the loading of figure files and the states of an animator. Callbacks write
 * clip events and completions into the fixture's log, and the tests compare that log after moving
 * time on. The engine's advance passes time in fixed frames while step makes one long frame, and
 * both must give the same events in the same order.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace {

// The events of punch1 are not in time order here, so the tests also depend on the loaded data
// being sorted. They include one at 0 and one exactly at the clip's length, the two edges of the
// allowed range. A clip may leave its events out, as idle does.
const char* heroFigure = R"({
  "clips": {
    "punch1": { "length": 1.0, "events": [
      { "time": 1.0, "name": "done" }, { "time": 0.0, "name": "start" },
      { "time": 0.25, "name": "box_enable" }, { "time": 0.5, "name": "box_disable" } ] },
    "move": { "length": 0.5, "events": [ { "time": 0.25, "name": "step" } ] },
    "idle": { "length": 2.0 }
  }
})";

class AnimationTest : public PlayFixture {
  protected:
    SkeletonAnimation& makeFigure() {
        // Parsed straight from the string, so these tests need no file on disk.
        auto data = std::make_shared<const SkeletonData>(
            SkeletonData::fromJson(nlohmann::ordered_json::parse(heroFigure), "hero"));
        auto& anim = make("hero").addComponent<SkeletonAnimation>(data);
        anim.setOnEvent([this](const std::string& e) { log.push_back(e); });
        // The prefix keeps completions apart from clip events, since both go into the same log.
        anim.setOnComplete([this](const std::string& clip) { log.push_back("complete:" + clip); });
        return anim;
    }
};

TEST_F(AnimationTest, EventsFireInTimeOrderAlsoWhenOneFrameSkipsSeveral) {
    SkeletonAnimation& anim = makeFigure();
    ASSERT_TRUE(anim.play("punch1", false));
    EXPECT_TRUE(take().empty()) << "nothing fires until the clip advances";

    // Crosses 0 and 0.25. The event at 0 belongs to the first advance and not to the call of play.
    engine.advance(0.3f);
    EXPECT_EQ(take(), (Lines{"start", "box_enable"}));
    EXPECT_NEAR(anim.currentTime(), 0.3f, 1e-4f);

    // 0.3 + 0.9 goes past the length of 1.0, so the time is held at exactly 1.0. The event placed
    // on the end still fires, and before the completion.
    engine.step(0.9f); // one long frame past two events and the end
    EXPECT_EQ(take(), (Lines{"box_disable", "done", "complete:punch1"}));
    EXPECT_TRUE(anim.isComplete());
    EXPECT_EQ(anim.currentTime(), 1.0f);
    engine.advance(1.0f);
    EXPECT_TRUE(take().empty()) << "a finished clip stays silent";

    anim.play("punch1", false); // the same clip again starts over
    engine.step(0.3f);
    EXPECT_EQ(take(), (Lines{"start", "box_enable"}));
}

TEST_F(AnimationTest, LoopingClipFiresAgainEachPass) {
    SkeletonAnimation& anim = makeFigure();
    anim.play("move", true);
    // 1.2 s covers two passes of 0.5 s and leaves 0.2 s. The step event comes at 0.25 and 0.75;
    // the third, at 1.25, follows only with the next advance.
    engine.step(1.2f);
    EXPECT_EQ(take(), (Lines{"step", "complete:move", "step", "complete:move"}));
    EXPECT_NEAR(anim.currentTime(), 0.2f, 1e-4f);
    EXPECT_FALSE(anim.isComplete());
    engine.advance(0.1f);
    EXPECT_EQ(take(), (Lines{"step"}));
}

TEST_F(AnimationTest, AListenerThatPlaysAnotherClipEndsTheOldOnesFrame) {
    SkeletonAnimation& anim = makeFigure();
    // Replaces the event callback set by makeFigure but leaves its completion callback, so an end
    // of punch1 would still be logged.
    anim.setOnEvent([&](const std::string& e) {
        log.push_back(e);
        if (e == "box_enable") anim.play("move", true);
    });
    anim.play("punch1", false);
    // Long enough to reach the end of punch1. The time left over is not handed to the new clip,
    // which therefore stands at 0.
    engine.step(2.0f);
    EXPECT_EQ(take(), (Lines{"start", "box_enable"})) << "punch1's later events and its end are dropped";
    EXPECT_EQ(anim.currentClip(), "move");
    EXPECT_EQ(anim.currentTime(), 0.0f);
    engine.step(0.3f);
    EXPECT_EQ(take(), (Lines{"step"}));
}

TEST_F(AnimationTest, GameTimeAndTimeScaleDriveTheClip) {
    SkeletonAnimation& anim = makeFigure();
    anim.play("idle", true);
    Time::setTimeScale(0.0f);
    engine.advance(1.0f);
    EXPECT_EQ(anim.currentTime(), 0.0f);

    Time::setTimeScale(0.5f);
    anim.setTimeScale(2.0f);
    // Both scales multiply: 0.5 s of real time * 0.5 for the game * 2 for this animation moves the
    // clip by 0.5 s.
    engine.step(0.5f);
    EXPECT_NEAR(anim.currentTime(), 0.5f, 1e-5f);

    anim.setEnabled(false);
    engine.step(0.5f);
    EXPECT_NEAR(anim.currentTime(), 0.5f, 1e-5f) << "a disabled animation holds";
}

TEST_F(AnimationTest, UnknownClipIsLoggedAndChangesNothing) {
    std::vector<std::string> errors;
    Log::setSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    SkeletonAnimation& anim = makeFigure();
    anim.play("move", true);
    EXPECT_FALSE(anim.play("fly", false));
    // The sink writes to a local vector, so it is removed before the test ends. The check above
    // does not abort the test when it fails, so this line is still reached.
    Log::setSink(nullptr);
    EXPECT_EQ(anim.currentClip(), "move");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'fly'"), std::string::npos);
}

// Gives each test a resource root of its own with an animations folder, and afterwards puts back
// the root that was set before. The old root is read in the initializer list, ahead of the body
// that changes it.
class FigureFileTest : public PlayFixture {
  protected:
    FigureFileTest() : oldRoot(Resources::root()) {
        dir =
            std::filesystem::temp_directory_path() /
            ("talvorin_play_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left under the same test name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "animations");
        Resources::setRoot(dir);
        // Figures are cached by name, so data read under another root must not answer for a file
        // written here. The destructor clears the cache again for the same reason.
        SkeletonData::clearCache();
    }
    ~FigureFileTest() override {
        Resources::setRoot(oldRoot);
        SkeletonData::clearCache();
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& figure, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test loads it.
        std::ofstream(dir / "animations" / (figure + ".json")) << text;
    }

    std::filesystem::path oldRoot;
    std::filesystem::path dir;
};

TEST_F(FigureFileTest, AuthoredFileLoadsOnceAndIsShared) {
    write("hero", heroFigure);
    auto& a = make("a").addComponent<SkeletonAnimation>("hero");
    auto& b = make("b").addComponent<SkeletonAnimation>("hero");
    // Equal pointers show that both components share one loaded figure and not two equal copies.
    EXPECT_EQ(a.data(), b.data());
    EXPECT_TRUE(a.hasClip("punch1"));
    ASSERT_NE(a.data()->find("punch1"), nullptr);
    const auto& events = a.data()->find("punch1")->events;
    ASSERT_EQ(events.size(), 4u);
    // The file lists "done" first, so this order comes from sorting by time.
    EXPECT_EQ(events.front().name, "start");
    EXPECT_EQ(events.back().name, "done");
}

TEST_F(FigureFileTest, BrokenFileNamesTheFileAndTheMember) {
    struct Case {
        std::string text;
        std::string member; // in the message
    };
    // Each text breaks one rule, and the expected part of the message leads to the exact member,
    // with an index for events. For example, an event at 0.6 in a clip of 0.5 s is reported as
    // events[0].time.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"clip": {}})", "clips"},
        {R"({"clips": {"idle": {"events": []}}})", "clips.idle.length"},
        {R"({"clips": {"idle": {"length": "1"}}})", "clips.idle.length"},
        {R"({"clips": {"idle": {"length": 0}}})", "clips.idle.length"},
        {R"({"clips": {"hit": {"length": 0.5, "events": {}}}})", "clips.hit.events"},
        {R"({"clips": {"hit": {"length": 0.5, "events": [{"time": 0.6, "name": "done"}]}}})",
         "clips.hit.events[0].time"},
        {R"({"clips": {"hit": {"length": 0.5, "events": [{"time": 0.1, "name": "a"}, {"time": 0.2}]}}})",
         "clips.hit.events[1].name"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh name for each case keeps an earlier figure from being reused and shows that the
        // message names the right file.
        const std::string figure = "broken" + std::to_string(n++);
        write(figure, c.text);
        try {
            make(figure).addComponent<SkeletonAnimation>(figure);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(figure + ".json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.member), std::string::npos) << what;
        }
    }
    EXPECT_THROW(SkeletonData::load("missing"), ContentError);
}

TEST_F(AnimationTest, AnimatorRunsStatesAndCallsTheirEnds) {
    auto& animator = make("popup").addComponent<Animator>(std::vector<Animator::State>{
        {"idle", 1.0f, true}, {"close", 0.5f, false}, {"cameraVibrate2", 0.25f, true}});
    // The first state in the list runs without a call to play.
    EXPECT_EQ(animator.currentState(), "idle");
    animator.setEndCallback("close", [this] { log.push_back("closed"); });
    animator.setEndCallback("cameraVibrate2", [this] { log.push_back("shake"); });

    animator.play("close");
    engine.advance(0.4f);
    EXPECT_TRUE(take().empty());
    // 0.4 + 0.5 passes the state's 0.5 s, so the callback runs once and the time stays at the end.
    engine.advance(0.5f);
    EXPECT_EQ(take(), (Lines{"closed"}));
    EXPECT_TRUE(animator.isComplete());
    EXPECT_EQ(animator.currentTime(), 0.5f);

    animator.play("cameraVibrate2");
    // 0.6 s passes the ends at 0.25 and 0.5 and leaves 0.1 s of the third pass.
    engine.step(0.6f);
    EXPECT_EQ(take(), (Lines{"shake", "shake"})) << "a looping state ends each pass";
    EXPECT_NEAR(animator.currentTime(), 0.1f, 1e-5f);

    // While paused only an animator on real time moves; a disabled one holds.
    Time::setTimeScale(0.0f);
    animator.play("close");
    engine.advance(1.0f);
    EXPECT_EQ(animator.currentTime(), 0.0f);
    // The game is still paused, so only the change to real time lets the state reach its end.
    animator.setUnscaledTime(true);
    engine.advance(1.0f);
    EXPECT_EQ(take(), (Lines{"closed"}));
    animator.play("idle");
    // Real time is still switched on, so it is the disabling alone that holds the state at 0.
    animator.setEnabled(false);
    engine.advance(0.5f);
    EXPECT_EQ(animator.currentTime(), 0.0f);

    std::vector<std::string> warnings;
    Log::setSink([&](Log::Level, const std::string& line) { warnings.push_back(line); });
    // An unknown state is refused with a single log line, and the current state stays.
    EXPECT_FALSE(animator.play("open"));
    Log::setSink(nullptr);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
