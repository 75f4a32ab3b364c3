#include <set>
#include <string>
#include <vector>

#include "platform/core/ScenePath.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "support/PlayerSetup.h"
#include "tutorial/TourFixture.h"

namespace {

using T = TutorialManager::Type;

TEST(TourSelection, PicksTheFirstPendingTourByPositionAndTheSkillTourFromLevelTwo) {
    // Entries in stored order: START, SHOP_EVENT, UPGRADE, SKILL, ACESSORIES, MISSION_VIDGIFT.
    const struct {
        const char* name;
        std::vector<int> status;
        int level;
        T expected;
        bool hasTutorial;
    } cases[] = {
        {"fresh", {0, 0, 0, 0, 0, 0}, 0, T::START, true},
        {"start done", {1, 0, 0, 0, 0, 0}, 0, T::SHOP_EVENT, true},
        {"shop done", {1, 1, 0, 0, 0, 0}, 5, T::UPGRADE, true},
        {"level 1: accessories before skills", {1, 1, 1, 0, 0, 0}, 1, T::ACCESSORIES, true},
        {"level 2: skills first", {1, 1, 1, 0, 0, 0}, 2, T::SKILL, true},
        {"level 1: missions after accessories", {1, 1, 1, 0, 1, 0}, 1, T::MISSION_VIDGIFT, true},
        {"level 1: only skills left", {1, 1, 1, 0, 1, 1}, 1, T::NONE, false},
        {"level 2: only skills left", {1, 1, 1, 0, 1, 1}, 2, T::SKILL, true},
        {"skills done early", {1, 1, 1, 1, 0, 0}, 3, T::ACCESSORIES, true},
        {"all done", {1, 1, 1, 1, 1, 1}, 9, T::NONE, false},
    };
    const int types[] = {1, 5, 2, 3, 4, 6};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialData data;
        for (size_t i = 0; i < c.status.size(); ++i)
            data.tutorials.push_back({types[i], c.status[i]});
        EXPECT_EQ(TutorialManager::pendingType(data, c.level), c.expected);
        EXPECT_EQ(data.hasTutorial(c.level), c.hasTutorial);
    }

    // A damaged record without its later entries offers nothing it could never mark done.
    TutorialData shortList;
    shortList.tutorials = {{1, 1}, {5, 1}, {2, 1}};
    EXPECT_EQ(TutorialManager::pendingType(shortList, 1), T::NONE);
}

TEST_F(TourTest, TheStartTourWaitsForTheNameThenHoldsOffEverythingButItsStep) {
    // A new player: the name entry first, no tour under it.
    setUpPlayer(player(), {{"name", ""}});
    reopen();
    ASSERT_TRUE(shown("EnterName"));
    EXPECT_FALSE(TutorialManager::isTutorialing());
    EXPECT_FALSE(shown("TutorialCanvas"));
    press("EnterName/Panel/OK");
    t.advance(0.1f);

    ASSERT_TRUE(TutorialManager::isTutorialing());
    EXPECT_EQ(tours().currentType(), T::START);
    EXPECT_TRUE(shown("TutorialCanvas/TutPanel"));
    EXPECT_EQ(bubble(),
              "Welcome to Talvorin! Your first fight is waiting. Click Play to open the map of levels.");
    EXPECT_EQ(tours().highlighted(), &find<RectTransform>("MenuCanvas/PlayButton").gameObject());

    // Other controls, the back key and the bubble's own Next do nothing.
    EXPECT_FALSE(tap("MenuCanvas/UpgradeButton"));
    EXPECT_FALSE(shown("UpgradeItem"));
    EXPECT_FALSE(shown("TutorialCanvas/Guide/Message/Next"));
    Input::press(KeyCode::Escape);
    t.engine().stepFixed();
    Input::release(KeyCode::Escape);
    EXPECT_FALSE(shown("QuitGame"));
    EXPECT_EQ(tours().curStepID(), 0);

    // The lifted control works and is the way on; the next step lifts the level button instead.
    EXPECT_TRUE(tap("MenuCanvas/PlayButton"));
    EXPECT_TRUE(shown("SelectLevel"));
    EXPECT_EQ(tours().curStepID(), 1);
    EXPECT_FALSE(tap("MenuCanvas/PlayButton"));
    EXPECT_FALSE(tap("SelectLevel/Back"));
    EXPECT_TRUE(tap("SelectLevel/Stack0/Level1-1"));
    EXPECT_TRUE(shown("SelectLevel/PrePlay"));
    EXPECT_EQ(tours().curStepID(), 2);
    // The play button was lifted on its own canvas; the level button went back under the panel.
    EXPECT_FALSE(find<Canvas>("SelectLevel/Stack0/Level1-1").overrideSorting());

    // The last press ends the tour, done in the record, and the level loads.
    EXPECT_TRUE(tap("SelectLevel/PrePlay/Panel/Play"));
    EXPECT_FALSE(TutorialManager::isTutorialing());
    EXPECT_TRUE(done(T::START));
    EXPECT_FALSE(shown("TutorialCanvas"));
}

TEST_F(TourTest, ToursComeOnePerVisitAndSkipMarksEachDone) {
    // SetUp's visit runs the start tour.
    ASSERT_TRUE(TutorialManager::isTutorialing());
    const struct {
        T type;
        bool starterPack;
    } visits[] = {{T::START, false},
                  {T::SHOP_EVENT, false},
                  {T::UPGRADE, true},
                  {T::ACCESSORIES, false},
                  {T::MISSION_VIDGIFT, false}};
    for (const auto& v : visits) {
        SCOPED_TRACE(static_cast<int>(v.type));
        ASSERT_TRUE(TutorialManager::isTutorialing());
        EXPECT_EQ(tours().currentType(), v.type);
        EXPECT_TRUE(tap("TutorialCanvas/Guide/Skip"));
        t.advance(0.1f);
        EXPECT_FALSE(TutorialManager::isTutorialing());
        EXPECT_FALSE(shown("TutorialCanvas"));
        EXPECT_TRUE(done(v.type));
        EXPECT_EQ(shown("StarterPack"), v.starterPack);
        // Skipped once, not offered again on this visit.
        t.advance(1.0f);
        EXPECT_FALSE(TutorialManager::isTutorialing());
        reopen();
    }
    // Only the skill tour is left, and it waits for level 2: the opening runs the rating check.
    EXPECT_FALSE(TutorialManager::isTutorialing());
    EXPECT_FALSE(record().hasTutorial());
    t.holder().setWillShow3Ruby(true);
    const int ruby = player().ruby();
    reopen();
    EXPECT_TRUE(shown("Bonus3Ruby"));
    EXPECT_EQ(player().ruby(), ruby + 3);

    setUpPlayer(player(), {{"level", 2}});
    reopen();
    ASSERT_TRUE(TutorialManager::isTutorialing());
    EXPECT_EQ(tours().currentType(), T::SKILL);
}

TEST_F(TourTest, NoTourWhenComingBackForTheNextLevel) {
    NextLevelRequest::request();
    reopen();
    EXPECT_FALSE(TutorialManager::isTutorialing());
    EXPECT_FALSE(shown("TutorialCanvas"));
    EXPECT_TRUE(shown("SelectLevel"));
    EXPECT_FALSE(done(T::START));
    NextLevelRequest::clear();
    reopen();
    EXPECT_TRUE(TutorialManager::isTutorialing());
}

TEST_F(TourTest, AStepWithoutItsControlIsPassedOverAndAPointingStepGoesOnByNext) {
    tours().skip();
    reopen();
    ASSERT_EQ(tours().currentType(), T::SHOP_EVENT);
    // A control that was not usable is for its step, and is as it was after.
    Button& events = find<Button>("MenuCanvas/EventsButton");
    events.setInteractable(false);
    // The shop screen's Back is not where the step looks: its step goes, with a line saying so.
    find<Button>("Shop/Back").gameObject().setName("BackElsewhere");
    EXPECT_TRUE(tap("MenuCanvas/ShopButton"));
    EXPECT_EQ(tours().curStepID(), 2);
    bool logged = false;
    for (const std::string& line : t.logLines())
        logged |= line.find("MainMenu/ScreensCanvas/Shop/Back") != std::string::npos;
    EXPECT_TRUE(logged);

    EXPECT_TRUE(events.interactable());
    EXPECT_TRUE(tap("MenuCanvas/EventsButton"));
    EXPECT_FALSE(events.interactable());
    ASSERT_TRUE(shown("EventPop"));
    // A step that only points: the lifted tab does not go on, the bubble's Next does.
    ASSERT_TRUE(shown("TutorialCanvas/Guide/Message/Next"));
    tap("EventPop/DailyGiftTab");
    EXPECT_EQ(tours().curStepID(), 3);
    EXPECT_TRUE(tap("TutorialCanvas/Guide/Message/Next"));
    EXPECT_EQ(tours().curStepID(), 4);
    EXPECT_FALSE(shown("TutorialCanvas/Guide/Message/Next"));
    EXPECT_TRUE(tap("EventPop/Back"));
    EXPECT_FALSE(TutorialManager::isTutorialing());
    EXPECT_TRUE(done(T::SHOP_EVENT));
}

TEST_F(TourTest, EveryAuthoredStepFindsItsControlsButTheScreensStillToCome) {
    // Screens other parts of the menu will bring; their steps are passed over until then.
    const std::set<std::string> toCome = {"MainMenu/ScreensCanvas/Shop/Back"};
    int steps = 0;
    for (T type : {T::START, T::SHOP_EVENT, T::UPGRADE, T::SKILL, T::ACCESSORIES, T::MISSION_VIDGIFT}) {
        EXPECT_FALSE(tours().stepsOf(type).empty()) << static_cast<int>(type);
        for (const TutorialManager::Step& step : tours().stepsOf(type)) {
            ++steps;
            EXPECT_FALSE(step.content.empty());
            for (const std::string& path : {step.highlightObj, step.button}) {
                if (path.empty() || toCome.count(path)) continue;
                EXPECT_NE(ScenePath::find(path), nullptr) << path;
            }
        }
    }
    EXPECT_GT(steps, 20);
}

} // namespace
