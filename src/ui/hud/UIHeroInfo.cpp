#include "ui/hud/UIHeroInfo.h"

#include <algorithm>
#include <string>

#include "model/data/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformData.h"
#include "platform/ui/UIBuilder.h"
#include "play/run/LevelSignals.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "model/progression/PlayerData.h"

UIHeroInfo* UIHeroInfo::current_ = nullptr;

UIHeroInfo::UIHeroInfo() {
    current_ = this;
    // Only the current panel follows the level.
    LevelSignals& level = LevelSignals::get();
    listeners_.push_back(level.heroReady.connect([this](int fullHealth) {
        if (current_ != this) return;
        HP = fullHealth;
        updateUIEXP();
    }));
    listeners_.push_back(level.heroHealthChanged.connect([this](int hp) {
        if (current_ == this) updateUIHP(hp);
    }));
    listeners_.push_back(level.experienceChanged.connect([this] {
        if (current_ == this) updateUIEXP();
    }));
    listeners_.push_back(level.comboHit.connect([this] {
        if (current_ == this) comboCount();
    }));
    listeners_.push_back(level.comboBroken.connect([this] {
        if (current_ == this) comborestart();
    }));
}

UIHeroInfo::~UIHeroInfo() {
    if (current_ == this) current_ = nullptr;
}

void UIHeroInfo::updateUIHP(int hp) {
    // No full health known yet: an empty bar rather than a division by zero.
    HPPercent = HP > 0 ? static_cast<float>(hp) / static_cast<float>(HP) : 0.0f;
    if (txtHP) txtHP->setText(std::to_string(static_cast<int>(HPPercent * 100.0f)) + "%");
    if (imgHP) imgHP->setFillAmount(HPPercent);
}

void UIHeroInfo::updateUIEXP() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData) return;
    const PlayerData& player = *holder->playerData;
    const int next = player.getNextLevelExp();
    // At the top level there is no next level: the bar stays full.
    EXPPercent = next > 0 ? static_cast<float>(player.exp) / static_cast<float>(next) : 1.0f;
    // Stored experience beyond the threshold still shows a full bar, and its percent stays inside int.
    EXPPercent = std::clamp(EXPPercent, 0.0f, 1.0f);
    if (txtEXP) txtEXP->setText(std::to_string(static_cast<int>(EXPPercent * 100.0f)) + "%");
    if (imgEXP) imgEXP->setFillAmount(EXPPercent);
    if (txtLevel) txtLevel->setText(std::to_string(player.shownLevel()));
}

void UIHeroInfo::comboCount() {
    ++count;
    if (txtCombo) txtCombo->setText(std::to_string(count) + " Hit!");
    if (_comboCount) _comboCount->play("count");
    comboMax = std::max(comboMax, count);
}

void UIHeroInfo::comborestart() {
    count = 0;
}

UIHeroInfo& UIHeroInfo::build(GameObject& canvas) {
    const Color barBack{0.2f, 0.2f, 0.2f, 1};
    RectTransform& panel = UIBuilder::panel(canvas, "heroPanel", RectTransformData::at(190, 58, 360, 96));
    auto& info = panel.gameObject().addComponent<UIHeroInfo>();
    UIBuilder::image(panel, "avatar", RectTransformData::at(45, 48, 80, 80), "hero/avatar");
    UIBuilder::image(panel, "hpBack", RectTransformData::at(215, 30, 250, 22), "", barBack);
    info.imgHP = &UIBuilder::image(panel, "imgHP", RectTransformData::at(215, 30, 250, 22), "",
                                   Color{0.85f, 0.1f, 0.1f, 1});
    info.txtHP = &UIBuilder::text(panel, "txtHP", RectTransformData::at(215, 30, 250, 22), "100%", 18);
    UIBuilder::image(panel, "expBack", RectTransformData::at(215, 62, 250, 14), "", barBack);
    info.imgEXP = &UIBuilder::image(panel, "imgEXP", RectTransformData::at(215, 62, 250, 14), "",
                                    Color{0.2f, 0.6f, 1, 1});
    info.txtEXP = &UIBuilder::text(panel, "txtEXP", RectTransformData::at(215, 62, 250, 14), "0%", 14);
    info.txtLevel = &UIBuilder::text(panel, "txtLevel", RectTransformData::at(45, 88, 60, 24), "1", 20);

    Text& combo = UIBuilder::text(canvas, "txtCombo", RectTransformData::at(170, 190, 240, 48), "", 36,
                                  Color::yellow());
    info.txtCombo = &combo;
    info._comboCount = &combo.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"idle", 0.1f, true}, {"count", 0.6f, false}});
    return info;
}
