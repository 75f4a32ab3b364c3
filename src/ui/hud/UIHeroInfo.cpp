/*
 * Shows the hero's health, experience, level and combo, driven by level signals rather than by
 * asking the hero each frame. The constructor registers the panel and connects the signals;
 * build() then fills parts_, and the handlers skip widgets that are not there. heroReady supplies
 * the full health that later health signals are measured against, so it has to come first. A hit
 * makes the combo text appear, and update() fades it out again by game time.
 */
#include "ui/hud/UIHeroInfo.h"

#include <algorithm>
#include <string>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformData.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "play/run/LevelSignals.h"

Current<UIHeroInfo> UIHeroInfo::current_;

UIHeroInfo::UIHeroInfo() {
    current_.set(this);
    // Only the current panel follows the level.
    LevelSignals& level = LevelSignals::get();
    listeners_.push_back(level.heroReady.connect([this](int fullHealth) {
        if (current_.get() != this) return;
        fullHealth_ = fullHealth;
        updateUIEXP();
    }));
    listeners_.push_back(level.heroHealthChanged.connect([this](int hp) {
        if (current_.get() == this) updateUIHP(hp);
    }));
    listeners_.push_back(level.experienceChanged.connect([this] {
        if (current_.get() == this) updateUIEXP();
    }));
    listeners_.push_back(level.comboHit.connect([this] {
        if (current_.get() == this) comboCount();
    }));
    listeners_.push_back(level.comboBroken.connect([this] {
        if (current_.get() == this) comborestart();
    }));
}

UIHeroInfo::~UIHeroInfo() {
    current_.clear(this);
}

void UIHeroInfo::updateUIHP(int hp) {
    // No full health known yet: an empty bar rather than a division by zero.
    hpPercent_ = fullHealth_ > 0 ? static_cast<float>(hp) / static_cast<float>(fullHealth_) : 0.0f;
    // The cast drops the fraction: 2 of 3 health shows 66%, and 1 of 200 shows 0% with a sliver of
    // bar left.
    if (parts_.txtHP) parts_.txtHP->setText(std::to_string(static_cast<int>(hpPercent_ * 100.0f)) + "%");
    if (parts_.imgHP) parts_.imgHP->setFillAmount(hpPercent_);
}

void UIHeroInfo::updateUIEXP() {
    DataHolder* holder = DataHolder::current();
    // Without player data the bar and the texts keep what they last showed.
    if (!holder || !holder->playerData()) return;
    const PlayerData& player = *holder->playerData();
    const int next = player.getNextLevelExp();
    // At the top level there is no next level: the bar stays full.
    expPercent_ = next > 0 ? static_cast<float>(player.exp()) / static_cast<float>(next) : 1.0f;
    // Stored experience beyond the threshold still shows a full bar, and its percent stays inside int.
    expPercent_ = std::clamp(expPercent_, 0.0f, 1.0f);
    // 30 of 120 gives 0.25 and shows "25%"; 150 of 120 has been cut to 1 and shows "100%".
    if (parts_.txtEXP) parts_.txtEXP->setText(std::to_string(static_cast<int>(expPercent_ * 100.0f)) + "%");
    if (parts_.imgEXP) parts_.imgEXP->setFillAmount(expPercent_);
    if (parts_.txtLevel) parts_.txtLevel->setText(std::to_string(player.shownLevel()));
}

// Each hit restarts the show time and undoes a fade already begun, so the text stays solid during
// a run of quick hits.
void UIHeroInfo::comboCount() {
    ++combo_;
    lastComboHit_ = Time::time();
    if (parts_.txtCombo) {
        parts_.txtCombo->setText(std::to_string(combo_) + " Hit!");
        parts_.txtCombo->setAlpha(1.0f);
    }
    if (parts_.comboAnimator) parts_.comboAnimator->play("count");
    comboMax_ = std::max(comboMax_, combo_);
}

void UIHeroInfo::comborestart() {
    // The text is left alone: the last count stays readable until update() fades it, and the next
    // hit starts again at "1 Hit!". The best run in comboMax_ is kept too.
    combo_ = 0;
}

void UIHeroInfo::update() {
    Text* txt = parts_.txtCombo;
    // An empty text means there is nothing to fade, which ends the work here until the next hit.
    if (!txt || txt->text().empty()) return;
    const float since = Time::time() - lastComboHit_;
    if (since < comboShowTime) return;
    // Falls from 1 at the end of the show time to 0 after comboFadeTime more; halfway through the
    // fade it is 0.5.
    const float left = 1.0f - (since - comboShowTime) / comboFadeTime;
    if (left > 0.0f) {
        txt->setAlpha(left);
        return;
    }
    // Faded out; the count itself goes on until the hero is hit.
    txt->setText("");
    txt->setAlpha(1.0f);
}

UIHeroInfo& UIHeroInfo::build(GameObject& canvas) {
    const Color barBack{0.2f, 0.2f, 0.2f, 1};
    // Every place here is a centre: the panel spans the top-left corner, clear of the turn map.
    RectTransform& panel =
        UIBuilder::panel(canvas, "heroPanel", RectTransformData::centeredAt(190, 58, 360, 96));
    auto& info = panel.gameObject().addComponent<UIHeroInfo>();
    UIBuilder::image(panel, "avatar", RectTransformData::centeredAt(45, 48, 80, 80), "hero/avatar");
    // Back and bar share one rect, so the part the fill gives up shows the dark back.
    UIBuilder::image(panel, "hpBack", RectTransformData::centeredAt(215, 30, 250, 22), "", barBack);
    info.parts_.imgHP = &UIBuilder::image(panel, "imgHP", RectTransformData::centeredAt(215, 30, 250, 22), "",
                                          Color{0.85f, 0.1f, 0.1f, 1});
    info.parts_.txtHP =
        &UIBuilder::text(panel, "txtHP", RectTransformData::centeredAt(215, 30, 250, 22), "100%", 18);
    UIBuilder::image(panel, "expBack", RectTransformData::centeredAt(215, 62, 250, 14), "", barBack);
    info.parts_.imgEXP = &UIBuilder::image(panel, "imgEXP", RectTransformData::centeredAt(215, 62, 250, 14),
                                           "", Color{0.2f, 0.6f, 1, 1});
    info.parts_.txtEXP =
        &UIBuilder::text(panel, "txtEXP", RectTransformData::centeredAt(215, 62, 250, 14), "0%", 14);
    info.parts_.txtLevel =
        &UIBuilder::text(panel, "txtLevel", RectTransformData::centeredAt(45, 88, 60, 24), "1", 20);

    // Sits on the canvas, not in the panel, and starts empty so that update() has nothing to fade
    // before the first hit.
    Text& combo = UIBuilder::text(canvas, "txtCombo", RectTransformData::centeredAt(170, 190, 240, 48), "",
                                  36, Color::yellow());
    info.parts_.txtCombo = &combo;
    // comboCount() plays "count" by name, so the state here has to keep that name.
    info.parts_.comboAnimator = &combo.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"idle", 0.1f, true}, {"count", 0.6f, false}});
    return info;
}
