/*
 * Opens the windows of a running level and compares what closing by the close button and closing
 * by the Escape key leave behind. A case table gives each window an opener and an expected end
 * state; each case runs twice on a freshly loaded scene, and the outcome is gathered into one
 * comparable record. A second test follows Escape through stacked windows, through a pause that is
 * still opening and past the end of the level. The tests advance the engine by hand, so the waits
 * between presses are part of what they check.
 */
#include <functional>
#include <string>

#include "level/ControllerFixture.h"
#include "model/data/Notices.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "play/tutorial/TutorialGamePlay.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/result/GameResult.h"
#include "ui/result/LevelUpPopup.h"

namespace {

// The key is held for one frame and its release gets a frame of its own, so two calls in a row
// count as two presses, 2/60 s apart.
void pressEscape(TestEngine& t) {
    Input::press(KeyCode::Escape);
    t.advance(1.0f / 60.0f);
    Input::release(KeyCode::Escape);
    t.advance(1.0f / 60.0f);
}

// The close button of a shown window: the one marked for Escape.
Button* closeOf(GameObject* window) {
    // The button must sit on the same object as the closer. A null window, a window without a
    // closer and a closer without a button all end as null, which the caller asserts against.
    EscapeCloser* closer = window ? window->getComponentInChildren<EscapeCloser>() : nullptr;
    return closer ? closer->gameObject().getComponent<Button>() : nullptr;
}

// What a close leaves behind, compared between its button and the key.
struct After {
    std::string scene;
    bool windowShown = false;
    float timeScale = 0.0f;
    // -1 means that no tutorial overlay is showing, so page 0 stays distinct from no tutorial.
    int tutorialPage = -1;
    // Compares all four fields exactly, the time scale included, so a scale that merely comes
    // close to 1 fails.
    bool operator==(const After&) const = default;
};

std::ostream& operator<<(std::ostream& out, const After& a) {
    return out << a.scene << " shown=" << a.windowShown << " timeScale=" << a.timeScale
               << " page=" << a.tutorialPage;
}

int tutorialPage(GameManager* gm) {
    // A hidden overlay answers -1 too, whatever page its component last counted.
    if (!gm || !gm->parts().tutorialGroup || !gm->parts().tutorialGroup->activeSelf()) return -1;
    auto* tut = gm->parts().tutorialGroup->getComponent<TutorialGamePlay>();
    return tut ? tut->count() : -1;
}

} // namespace

// Every window a level opens closes by Escape exactly as by its own close button: the same scene, the
// window hidden (a tutorial page turned instead), the same time scale.
TEST_F(ControllerFixture, EachLevelWindowClosesByEscapeAsByItsButton) {
    struct Case {
        const char* name;
        // Chooses the stored first-play flag before the scene loads: 0 brings up the tutorial, 1 a
        // normal level.
        bool tutorial;
        // Opens the window and returns it.
        std::function<GameObject*(GameManager&, TestEngine&)> open;
        // One expectation serves both ways of closing, which is what makes the button and the key
        // equal.
        After want;
    };
    const Case cases[] = {
        {"pause, by its button",
         false,
         [](GameManager& gm, TestEngine& t) {
             gm.openPopupGamePause();
             t.advance(0.5f);
             return gm.parts().popupGamePause;
         },
         {"GamePlay", false, 1.0f, -1}},
        {"pause, by Escape",
         false,
         [](GameManager& gm, TestEngine& t) {
             // Here Escape opens the pause, so in the run closed by key the same key does both
             // jobs.
             pressEscape(t);
             t.advance(0.5f);
             return gm.parts().popupGamePause;
         },
         {"GamePlay", false, 1.0f, -1}},
        {"continue offer after a defeat",
         false,
         [](GameManager& gm, TestEngine& t) {
             gm.gameLose();
             t.advance(20.0f);
             return GameResult::current()->parts().popup;
         },
         {"MainMenu", false, 1.0f, -1}},
        {"tutorial page",
         true,
         [](GameManager& gm, TestEngine& t) {
             // Nothing to open: the overlay is already up when the level loads with the flag at 0.
             // Closing it turns page 0 to page 1, hence shown stays true in the expectation.
             t.advance(0.5f);
             return gm.parts().tutorialGroup;
         },
         {"GamePlay", true, 1.0f, 1}},
        {"level-up",
         false,
         [](GameManager&, TestEngine& t) {
             LevelUpPopup::current()->showLevelUp(1, 2);
             t.advance(1.0f);
             return LevelUpPopup::current()->parts().group;
         },
         {"GamePlay", false, 1.0f, -1}},
        {"message",
         false,
         [](GameManager&, TestEngine& t) {
             Notices::post({"Video not ready. Please wait!", "", "", {}});
             t.advance(0.5f);
             return &NotificationPopup::current()->parts().btnOk->gameObject();
         },
         {"GamePlay", false, 1.0f, -1}},
        {"shop",
         false,
         [](GameManager& gm, TestEngine& t) {
             gm.openShop();
             t.advance(0.5f);
             return gm.parts().shop;
         },
         {"GamePlay", false, 1.0f, -1}},
    };
    // Three turns of two foes need 2 + 2 + 2 = 6 pooled enemies.
    writeLevel(1, turns(2, 2, 2));
    poolEnemies(6);
    for (const Case& c : cases) {
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byKey ? ", closed by Escape" : ", closed by its button"));
            PlayerPrefs::setInt("theFirstGamePlay", c.tutorial ? 0 : 1);
            DataHolder::setSelectedMap(9);
            DataHolder::setSelectedLevel(1);
            SceneManager::loadScene("GamePlay");
            t->advance(2.0f);
            GameManager& gm = *GameManager::current();
            GameObject* window = c.open(gm, *t);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->activeInHierarchy());
            Button* close = closeOf(window);
            ASSERT_NE(close, nullptr);
            // Closing may leave the scene, as the continue offer does for the main menu, and take
            // the button with it. The handle can be tested before use, where the bare pointer
            // could not.
            Handle<Button> shown(close);
            if (byKey)
                pressEscape(*t);
            else
                ASSERT_TRUE(close->click());
            t->advance(3.0f);
            // The controller is looked up again because gm may belong to a scene that has been
            // left.
            After after{SceneManager::activeScene().name(), shown && shown->isActiveAndEnabled(),
                        Time::timeScale(), tutorialPage(GameManager::current())};
            EXPECT_EQ(after, c.want);
        }
    }
}

// One window a press: a message over the shop closes alone; a press while the pause still opens does
// nothing (it neither resumes nor reaches a window beneath); after the end no pause opens.
TEST_F(ControllerFixture, EscapeClosesOneWindowAPressAndWaitsForTheOpening) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    gm.openShop();
    Notices::post({"Video not ready. Please wait!", "", "", {}});
    t->advance(0.5f);
    ASSERT_TRUE(NotificationPopup::current()->isShowing());
    pressEscape(*t);
    t->advance(0.5f);
    EXPECT_FALSE(NotificationPopup::current()->isShowing());
    EXPECT_TRUE(gm.parts().shop->activeSelf()) << "the shop stays under the closed message";
    // No wait follows this press: the shop must be hidden within the two frames of the press
    // itself.
    pressEscape(*t);
    EXPECT_FALSE(gm.parts().shop->activeSelf());

    GameObject* pause = gm.parts().popupGamePause;
    pressEscape(*t);
    pressEscape(*t); // still opening
    t->advance(0.5f);
    ASSERT_TRUE(pause->activeSelf());
    // Had the second press resumed the game, the scale would be back at 1 here.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    pressEscape(*t);
    t->advance(0.5f);
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    gm.gameLose();
    t->advance(20.0f);
    ASSERT_TRUE(GameResult::current()->parts().popup->activeSelf());
    // With the result popup hidden by hand, Escape has no window left to close, so a pause opening
    // would show up.
    GameResult::current()->parts().popup->setActive(false);
    pressEscape(*t);
    t->advance(0.5f);
    EXPECT_FALSE(pause->activeSelf());
}
