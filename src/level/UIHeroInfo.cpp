#include "level/UIHeroInfo.h"

#include <algorithm>
#include <string>

#include "data/DataHolder.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/PlayerData.h"

UIHeroInfo* UIHeroInfo::ins = nullptr;

UIHeroInfo::UIHeroInfo() {
    ins = this;
}

UIHeroInfo::~UIHeroInfo() {
    if (ins == this) ins = nullptr;
}

void UIHeroInfo::updateUIHP(int hp) {
    // No full health known yet: an empty bar rather than a division by zero.
    HPPercent = HP > 0 ? static_cast<float>(hp) / static_cast<float>(HP) : 0.0f;
    if (txtHP) txtHP->setText(std::to_string(static_cast<int>(HPPercent * 100.0f)) + "%");
    if (imgHP) imgHP->setFillAmount(HPPercent);
}

void UIHeroInfo::updateUIEXP() {
    DataHolder* holder = DataHolder::Instance();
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
