#include "ui/result/LevelUpPopup.h"

#include <string>

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/ui/UIBuilder.h"
#include "model/progression/PlayerDefine.h"

LevelUpPopup* LevelUpPopup::current_ = nullptr;

LevelUpPopup::LevelUpPopup() { current_ = this; }

LevelUpPopup::~LevelUpPopup() {
    if (current_ == this) current_ = nullptr;
}

namespace {
void setText(Text* t, int value) {
    if (t) t->setText(std::to_string(value));
}
} // namespace

void LevelUpPopup::showLevelUp(int oldLevel, int newLevel) {
    setText(bef_level, oldLevel + 1);
    setText(cur_level, newLevel + 1);
    DataHolder* holder = DataHolder::current();
    if (holder && holder->playerDefine) {
        const PlayerDefine& define = *holder->playerDefine;
        setText(bef_att, define.getATK(oldLevel));
        setText(cur_att, define.getATK(newLevel));
        setText(bef_def, define.getDEF(oldLevel));
        setText(cur_def, define.getDEF(newLevel));
        setText(bef_hp, define.getHP(oldLevel));
        setText(cur_hp, define.getHP(newLevel));
    }
    rd_coin = rewardGold(newLevel);
    rd_ruby = rewardRuby(newLevel);
    setText(coin_bonus, rd_coin);
    setText(ruby_bonus, rd_ruby);
    if (group) group->setActive(true);
    if (_audio && GameConfig::musicVolume > 0.0f) {
        _audio->setVolume(GameConfig::musicVolume);
        _audio->play();
    }
}

void LevelUpPopup::onClose() {
    if (_animator) _animator->play("close");
    startRoutine(hideGroup());
}

Routine LevelUpPopup::hideGroup() {
    co_await WaitForSeconds{0.3f};
    if (group) group->setActive(false);
}

GameObject& LevelUpPopup::build(Transform& canvas) {
    RectTransform& root = UIBuilder::panel(canvas.gameObject(), "LevelUpPopup", RectTransformData::stretch());
    LevelUpPopup& popup = root.gameObject().addComponent<LevelUpPopup>();
    AudioSource& audio = root.gameObject().addComponent<AudioSource>();
    audio.setClip(AudioClips::get("ui/level-up"));
    popup._audio = &audio;

    RectTransform& group = UIBuilder::panel(root, "Group", RectTransformData::stretch());
    UIBuilder::image(group, "Dimmer", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(group, "Panel", RectTransformData::centered(620, 460));
    popup._animator = &panel.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"open", 0.3f, false}, {"close", 0.3f, false}});
    UIBuilder::image(panel, "Frame", RectTransformData::stretch(), "ui/popup-frame");
    UIBuilder::text(panel, "Title", RectTransformData::centeredAt(310, 40, 500, 50), "LEVEL UP!", 36, Color::yellow());
    const char* labels[] = {"Level", "Attack", "Defense", "HP"};
    Text** before[] = {&popup.bef_level, &popup.bef_att, &popup.bef_def, &popup.bef_hp};
    Text** after[] = {&popup.cur_level, &popup.cur_att, &popup.cur_def, &popup.cur_hp};
    for (int i = 0; i < 4; ++i) {
        const float y = 105.0f + 50.0f * static_cast<float>(i);
        UIBuilder::text(panel, std::string(labels[i]) + "Label", RectTransformData::centeredAt(120, y, 180, 40), labels[i], 26,
                        Color::white(), Text::Alignment::MiddleLeft);
        *before[i] = &UIBuilder::text(panel, std::string(labels[i]) + "Before", RectTransformData::centeredAt(300, y, 120, 40), "", 26);
        UIBuilder::text(panel, std::string(labels[i]) + "Arrow", RectTransformData::centeredAt(380, y, 40, 40), ">", 26);
        *after[i] = &UIBuilder::text(panel, std::string(labels[i]) + "After", RectTransformData::centeredAt(460, y, 120, 40), "", 26,
                                     Color::green());
    }
    UIBuilder::image(panel, "GoldIcon", RectTransformData::centeredAt(180, 330, 40, 40), "icon/gold");
    popup.coin_bonus = &UIBuilder::text(panel, "GoldBonus", RectTransformData::centeredAt(260, 330, 110, 40), "", 26);
    UIBuilder::image(panel, "RubyIcon", RectTransformData::centeredAt(370, 330, 40, 40), "icon/ruby");
    popup.ruby_bonus = &UIBuilder::text(panel, "RubyBonus", RectTransformData::centeredAt(450, 330, 110, 40), "", 26);
    Button& ok = UIBuilder::button(panel, "OK", RectTransformData::centeredAt(310, 410, 200, 60), "ui/button-green", "OK", 28);
    ok.onClick.addListener([p = &popup] { p->onClose(); });
    popup.group = &group.gameObject();
    group.gameObject().setActive(false);
    return root.gameObject();
}
