/*
 * Switches one label on and off in answer to level signals and pulses its alpha while it shows.
 * The constructor connects the signals, build() then supplies the label, and until that label
 * exists show() and update() do nothing. wayOpen_ outlives the hiding at a level's end, so a
 * continued level can bring the sign back.
 */
#include "ui/hud/GoSign.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransformData.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "play/run/LevelSignals.h"

GoSign::GoSign() {
    LevelSignals& level = LevelSignals::get();
    listeners_.push_back(level.wayOpened.connect([this] {
        wayOpen_ = true;
        show(true);
    }));
    listeners_.push_back(level.turnStarted.connect([this](int) {
        wayOpen_ = false;
        show(false);
    }));
    // A lost level that goes on still has its way open.
    listeners_.push_back(level.levelEnded.connect([this](bool, float) { show(false); }));
    listeners_.push_back(level.levelContinued.connect([this] { show(wayOpen_); }));
}

bool GoSign::shown() const {
    return label_ && label_->gameObject().activeSelf();
}

void GoSign::show(bool on) {
    if (label_) label_->gameObject().setActive(on);
}

// The sine swings between -1 and 1, so alpha stays between 0.6 and 1.0 and repeats about every
// 1.26 seconds of game time.
void GoSign::update() {
    if (!shown()) return;
    // A slow pulse catches the eye without flicker.
    label_->setAlpha(0.8f + 0.2f * std::sin(Time::time() * 5.0f));
}

GoSign& GoSign::build(GameObject& canvas) {
    auto& sign = canvas.addComponent<GoSign>();
    Text& label = UIBuilder::text(canvas, "goSign", RectTransformData::centeredAt(1150, 300, 220, 70), text,
                                  52, Color{1.0f, 0.86f, 0.25f, 1});
    label.setRaycastTarget(false);
    sign.label_ = &label;
    label.gameObject().setActive(false);
    return sign;
}
