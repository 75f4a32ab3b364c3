#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/store/RecordJson.h"

class Button;
class Canvas;
class GameObject;
class RectTransform;
class TutorialData;
class Text;

// The menu tours: one guided tour per menu visit, step by step over the real screens, each shown once
// (TutorialData keeps which are done). Declared here because rules below the screens read the running flag
// (skill upgrades are ignored while a tour runs); the behaviour itself is in ui/tutorial.
class TutorialManager : public Behaviour {
  public:
    enum class Type {
        NONE = 0,
        START = 1,
        UPGRADE = 2,
        SKILL = 3,
        ACCESSORIES = 4,
        SHOP_EVENT = 5,
        MISSION_VIDGIFT = 6,
        EVENT = 7
    };

    // One step as authored: the bubble's text and place, the control lifted above the dimming panel and the
    // control whose press goes on. Controls are scene paths ("MainMenu/MenuCanvas/PlayButton", siblings of
    // one name numbered from 2: "Item[2]"), found when the step is shown.
    struct Step {
        std::string content;
        std::string highlightObj;
        std::array<float, 2> messagePos{640, 360}; // the bubble's centre on the 1280x720 canvas
        // Where the hand's fingertip points; negative: just under the lifted control.
        std::array<float, 2> fingerPos{-1, -1};
        std::array<float, 2> scale{1, 1}; // of the bubble
        // Empty: the bubble's own Next button goes on (a step that only points something out).
        std::string button;

        void fields(RecordFields& f) {
            f("content", content);
            f("higtLightObj", highlightObj);
            f("messagePos", messagePos);
            f("fingerPos", fingerPos);
            f("scale", scale);
            f("button", button);
        }
    };

    // The overlay: dimming panel, bubble with its text, hand, and the Skip and Next buttons.
    struct Parts {
        GameObject* canvasTutorial = nullptr;
        Text* messageTxt = nullptr;
        RectTransform* messageObj = nullptr;
        RectTransform* finger = nullptr;
        GameObject* tutPanel = nullptr;
        Button* btnSkip = nullptr;
        Button* btnNext = nullptr;
    };

    // Drawing layer of the overlay, above every other canvas; the lifted control sits between the dimming
    // panel (order 0) and the bubble and hand (guideOrder).
    static constexpr int tutorialLayer = 1;
    static constexpr int liftedOrder = 5;
    static constexpr int guideOrder = 10;

    static TutorialManager* current() { return current_.get(); }
    // A tour is running.
    static bool isTutorialing() { return tutorialing_; }
    static void setTutorialing(bool running) { tutorialing_ = running; }

    // The first pending tour by position; `playerLevel` is the player record's level. NONE when all are done.
    static Type pendingType(const TutorialData& data, int playerLevel);

    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }
    // The steps of each tour (from the authored content).
    void setSteps(Type type, std::vector<Step> steps);
    // Reads the steps the first time they are asked for: most menu visits run no tour.
    void setStepsSource(std::function<void(TutorialManager&)> source) { stepsSource_ = std::move(source); }
    const std::vector<Step>& stepsOf(Type type);

    void awake() override { current_.set(this); }
    void onDestroy() override;
    // The menu start: no tour when coming back for the next level; else the pending one, once the player has
    // a name.
    void start() override;
    // The hand bobs towards what it points at.
    void update() override;

    // Picks the pending tour into currentType; keeps it when none is pending.
    void setType();
    // Shows the current step, passing over steps whose controls are not in the scene; ends the tour when no
    // step is left.
    void doStep();
    // The step's button was pressed: the next step, or the end of the tour.
    void nextStep();
    // Ends the tour now, as done.
    void skip();

    Type currentType() const { return currentType_; }
    int curStepID() const { return curStepID_; }
    // The control lifted by the step on screen, or null.
    GameObject* highlighted() const { return lifted_.obj; }

  private:
    // What a shown step changed, to undo it.
    struct Lifted {
        GameObject* obj = nullptr;
        Canvas* canvas = nullptr;
        bool canvasAdded = false;
        bool overrideSorting = false;
        int layer = 0;
        int order = 0;
        Button* button = nullptr;
        Signal<>::ListenerId onBtnClick = 0;
        bool cachedButtonStatus = false;
    };

    Routine menuStart();
    bool showStep(const Step& step);
    void undoStep();
    // The tour is over (finished or skipped): done in the record, then what follows a tour.
    void endTour();
    void placeFinger();

    static Current<TutorialManager> current_;
    static inline bool tutorialing_ = false;

    Parts parts_;
    std::array<std::vector<Step>, 8> steps_;
    std::function<void(TutorialManager&)> stepsSource_;
    const std::vector<Step>* currentSteps_ = nullptr;
    int curStepID_ = 0;
    Type currentType_ = Type::NONE;
    Lifted lifted_;
    std::array<float, 2> fingerTip_{0, 0};
    float bob_ = 0.0f;
};
