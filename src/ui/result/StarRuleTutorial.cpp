/*
 * Walks the player through the star rule on a full-screen panel that is itself a button. build
 * makes the hidden panel, whose taps reach showTutorial through the owner; the first call has to
 * come from elsewhere, since a hidden panel takes no tap. The last step stores the key that
 * pending tests.
 */
#include "ui/result/StarRuleTutorial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIBuilder.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/result/GameResult.h"

namespace {

const char* tutorialTexts[] = {
    "If the time left is more 1 minutes , you will get 3 stars.",
    "If the time left is more 30 seconds, you will get 2 star,",
    "and  1 star if le time left is less 30 seconds.",
};

} // namespace

bool StarRuleTutorial::pending() {
    return PlayerPrefs::getInt(tutorialKey) == 0;
}

void StarRuleTutorial::showTutorial() {
    // Calls 1 to 3 show texts 0 to 2, call 4 hides the panel and stores the key, and later calls
    // do nothing. The key is written only at call 4, so leaving after two sentences keeps pending
    // true.
    if (countTutorial_ >= 4) return;
    countTutorial_ += 1;
    if (countTutorial_ <= 3) {
        if (parts_.panelTutorial) parts_.panelTutorial->setActive(true);
        if (parts_.txtTutorial) parts_.txtTutorial->setText(tutorialTexts[countTutorial_ - 1]);
        return;
    }
    if (parts_.panelTutorial) parts_.panelTutorial->setActive(false);
    PlayerPrefs::setInt(tutorialKey, 1);
}

StarRuleTutorial::Parts StarRuleTutorial::build(RectTransform& popup, GameResult& owner) {
    Parts parts;
    Button& tutorial = UIBuilder::button(popup, "PanelTutorial", RectTransformData::stretch(), "");
    tutorial.gameObject().getComponent<Image>()->setColor(Color{0, 0, 0, 0.5f});
    tutorial.onClick.addListener([self = Handle<GameResult>(&owner)] {
        if (GameResult* g = self.get()) g->tutorial().showTutorial();
    });
    // Escape turns its page as a tap does.
    EscapeCloser::mark(tutorial);
    parts.panelTutorial = &tutorial.gameObject();
    // A box of its own under the text: over the figures it would not read.
    UIBuilder::image(tutorial, "TextBack", RectTransformData::centered(860, 150), "ui/popup-frame",
                     Color{0.12f, 0.12f, 0.16f, 1})
        .setRaycastTarget(false);
    parts.txtTutorial =
        &UIBuilder::text(tutorial, "TxtTutorial", RectTransformData::centered(800, 120), "", 30);
    tutorial.gameObject().setActive(false);
    return parts;
}
