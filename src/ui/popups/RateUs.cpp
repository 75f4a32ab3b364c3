/*
 * Runs the rating popup, which swaps two groups inside one panel: the question and the thanks.
 * onShow turns away players who have rated and otherwise hands over to onShowEveryWhere, which
 * resets the groups, activates the root and plays "rateOpen". The Later button and the OK under
 * the thanks both go through btnLater, where the end of "rateClose" hides the root.
 */
#include "ui/popups/RateUs.h"

#include <vector>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/menu/SoundManager.h"

Current<RateUs> RateUs::current_;

namespace {
void click() {
    if (SoundManager* s = SoundManager::current()) s->playAudio("ButtonClick");
}
} // namespace

RateUs::RateUs() {
    current_.set(this);
}

RateUs::~RateUs() {
    current_.clear(this);
}

bool RateUs::isShowing() const {
    return parts_.parent && parts_.parent->activeSelf();
}

void RateUs::onShow() {
    DataHolder* holder = DataHolder::current();
    // Only a record that says the player has rated stops the popup; without a holder or a record
    // the question is still shown.
    if (holder && holder->playerData() && holder->playerData()->clickedRate()) return;
    onShowEveryWhere();
}

void RateUs::onShowEveryWhere() {
    // The groups are reset on each showing, because the last one may have ended on the thanks.
    if (parts_.askGroup) parts_.askGroup->setActive(true);
    if (parts_.thanksGroup) parts_.thanksGroup->setActive(false);
    if (parts_.parent) parts_.parent->setActive(true);
    if (parts_.animator) parts_.animator->play("rateOpen");
}

void RateUs::btnLater() {
    click();
    // The root stays active until "rateClose" ends, so isShowing is still true during the closing
    // animation. Without that state no callback would come, and the root is hidden directly.
    if (parts_.animator && parts_.animator->hasState("rateClose"))
        parts_.animator->play("rateClose");
    else if (parts_.parent)
        parts_.parent->setActive(false);
}

void RateUs::btnRate() {
    click();
    DataHolder* holder = DataHolder::current();
    // The thanks below appear even when there is no player record to mark.
    if (holder && holder->playerData()) holder->playerData()->markRated();
    if (parts_.askGroup) parts_.askGroup->setActive(false);
    if (parts_.thanksGroup) parts_.thanksGroup->setActive(true);
}

GameObject& RateUs::build(Transform& canvas) {
    using TD = RectTransformData;
    RectTransform& root = UIBuilder::panel(canvas.gameObject(), "RateUs", TD::stretch());
    UIBuilder::image(root, "Dimmer", TD::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(root, "Panel", TD::centered(620, 340));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame", Color{0.15f, 0.15f, 0.2f, 1});
    UIBuilder::text(panel, "Title", TD::centeredAt(310, 44, 560, 50), "Rate us", 34, Color::yellow());
    // The star centres run from x 190 to 430 in steps of 60, so the third sits at 310, the middle
    // of the 620 wide panel.
    for (int i = 0; i < 5; ++i)
        UIBuilder::image(panel, "Star" + std::to_string(i + 1),
                         TD::centeredAt(190.0f + 60.0f * static_cast<float>(i), 100, 48, 48), "icon/exp")
            .setRaycastTarget(false);

    RateUs& rate = panel.gameObject().addComponent<RateUs>();
    RectTransform& ask = UIBuilder::panel(panel, "Ask", TD::stretch());
    UIBuilder::text(ask, "Content", TD::centeredAt(310, 180, 560, 80), askText, 26);
    RateUs* r = &rate;
    Button& later =
        UIBuilder::button(ask, "Later", TD::centeredAt(200, 285, 180, 60), "ui/button-grey", "Later", 26);
    later.onClick.addListener([r] { r->btnLater(); });
    EscapeCloser::mark(later);
    UIBuilder::button(ask, "Rate", TD::centeredAt(420, 285, 180, 60), "ui/button-green", "Rate", 26)
        .onClick.addListener([r] { r->btnRate(); });

    RectTransform& thanks = UIBuilder::panel(panel, "Thanks", TD::stretch());
    UIBuilder::text(thanks, "Content", TD::centeredAt(310, 185, 560, 110), thanksText, 24);
    Button& thanksOk =
        UIBuilder::button(thanks, "OK", TD::centeredAt(310, 285, 180, 60), "ui/button-green", "OK", 26);
    thanksOk.onClick.addListener([r] { r->btnLater(); });
    // Both this OK and Later are marked for Escape; onShowEveryWhere and btnRate keep just one of
    // their two groups active.
    EscapeCloser::mark(thanksOk);
    thanks.gameObject().setActive(false);

    Animator& animator = panel.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"rateOpen", 0.3f, false}, {"rateClose", 0.3f, false}});
    GameObject* shown = &root.gameObject();
    animator.setEndCallback("rateClose", [shown] { shown->setActive(false); });
    rate.wire({.animator = &animator,
               .parent = shown,
               .askGroup = &ask.gameObject(),
               .thanksGroup = &thanks.gameObject()});
    root.gameObject().setActive(false);
    return root.gameObject();
}
