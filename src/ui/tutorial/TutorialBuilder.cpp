/*
 * Builds the overlay of the menu tours and connects it to a new TutorialManager. A dimming panel
 * lies on the base canvas, and a nested guide canvas carries the bubble, hand and Skip button; the
 * manager lifts the highlighted control between the two.
 */
#include "ui/tutorial/TutorialBuilder.h"

#include "model/data/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIBuilder.h"
#include "ui/tutorial/TutorialSteps.h"

namespace {

using TD = RectTransformData;

constexpr Color shade{0, 0, 0, 0.62f};
constexpr Color paper{0.98f, 0.93f, 0.78f, 1};
constexpr Color ink{0.14f, 0.11f, 0.08f, 1};
constexpr Color skin{0.99f, 0.82f, 0.64f, 1};

constexpr float bubbleWidth = 560.0f;
constexpr float bubbleHeight = 150.0f;

} // namespace

TutorialManager& buildTutorial() {
    GameObject& obj = SceneManager::createObject("TutorialManager");
    TutorialManager& tours = obj.addComponent<TutorialManager>();

    Canvas& canvas = UIBuilder::canvas("TutorialCanvas", 0);
    canvas.setSortingLayer(TutorialManager::tutorialLayer);
    TutorialManager::Parts parts;
    parts.canvasTutorial = &canvas.gameObject();
    // Catches every press that is not on the lifted control.
    parts.tutPanel = &UIBuilder::image(canvas, "TutPanel", TD::stretch(), "", shade).gameObject();

    Canvas& guide = UIBuilder::canvas("Guide", TutorialManager::guideOrder, &canvas.gameObject());
    // Without its own sorting the guide would be drawn with its parent canvas, and the lifted
    // control could cover the bubble.
    guide.setOverrideSorting(true);
    guide.setSortingLayer(TutorialManager::tutorialLayer);
    guide.gameObject().addComponent<RectTransform>(TD::stretch());

    RectTransform& bubble =
        UIBuilder::panel(guide, "Message", TD::centeredAt(640, 360, bubbleWidth, bubbleHeight));
    parts.messageObj = &bubble;
    UIBuilder::image(bubble, "Bubble", TD::stretch(), "ui/tour-bubble", paper);
    parts.messageTxt = &UIBuilder::text(bubble, "Text", TD::at(26, 14, bubbleWidth - 52, 110), "", 24, ink,
                                        Text::Alignment::MiddleLeft);
    // Leaves 20 to the right and 10 below: the button starts at 404, 98 in the 560 by 150 bubble.
    parts.btnNext = &UIBuilder::button(bubble, "Next", TD::at(bubbleWidth - 156, bubbleHeight - 52, 136, 42),
                                       "ui/button-green", "Next", 24);

    Image& hand = UIBuilder::image(guide, "Finger", TD::at(0, 0, 64, 84), "ui/tour-hand", skin);
    // Never takes the press meant for the control it points at.
    hand.setRaycastTarget(false);
    // The position given above is only a start; the manager lays the hand out again for each step.
    parts.finger = hand.gameObject().getComponent<RectTransform>();

    parts.btnSkip =
        &UIBuilder::button(guide, "Skip", TD::at(16, 664, 170, 46), "ui/button-grey", "Skip tour", 24);

    tours.wire(parts);
    // Runs when steps are first needed, not here, so a content error appears then. The local
    // object may go away because giveTo() passes copies.
    tours.setStepsSource([](TutorialManager& manager) {
        TutorialSteps steps;
        steps.load();
        steps.giveTo(manager);
    });
    canvas.gameObject().setActive(false);
    return tours;
}
