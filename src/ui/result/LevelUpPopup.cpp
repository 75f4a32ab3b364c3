/*
 * Shows what a level-up brings: the level, attack, defense and HP before and after, and the gold
 * and ruby reward. showLevelUp fills the texts, keeps the reward amounts, activates the group and
 * plays the sound. It only displays the reward; GameResult::checklevelUp pays it just before
 * calling here. The OK button leads to onClose, which plays "close" and starts the routine that
 * hides the group.
 */
#include "ui/result/LevelUpPopup.h"

#include <string>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerDefine.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/ui/UIBuilder.h"
#include "ui/menu/EscapeCloser.h"

Current<LevelUpPopup> LevelUpPopup::current_;

LevelUpPopup::LevelUpPopup() {
    current_.set(this);
}

LevelUpPopup::~LevelUpPopup() {
    current_.clear(this);
}

namespace {
// Tolerates a missing text, so showLevelUp can fill its fields without checking each one.
void setText(Text* t, int value) {
    if (t) t->setText(std::to_string(value));
}
} // namespace

void LevelUpPopup::showLevelUp(int oldLevel, int newLevel) {
    // Levels count from 0 inside and from 1 on screen: a rise from 4 to 5 reads as 5 and 6. The
    // stat lookups below take the level without the added 1.
    setText(parts_.levelBefore, oldLevel + 1);
    setText(parts_.levelAfter, newLevel + 1);
    DataHolder* holder = DataHolder::current();
    // Without the definitions the stat texts keep what they last held, while the levels and the
    // reward are still updated.
    if (holder && holder->playerDefine()) {
        const PlayerDefine& define = *holder->playerDefine();
        setText(parts_.attackBefore, define.getATK(oldLevel));
        setText(parts_.attackAfter, define.getATK(newLevel));
        setText(parts_.defenseBefore, define.getDEF(oldLevel));
        setText(parts_.defenseAfter, define.getDEF(newLevel));
        setText(parts_.hpBefore, define.getHP(oldLevel));
        setText(parts_.hpAfter, define.getHP(newLevel));
    }
    // The amounts are looked up for the level reached; oldLevel plays no part in them.
    rewardCoin_ = rewardGold(newLevel);
    rewardRuby_ = rewardRuby(newLevel);
    setText(parts_.coinBonus, rewardCoin_);
    setText(parts_.rubyBonus, rewardRuby_);
    if (parts_.group) parts_.group->setActive(true);
    // The music setting both gates and scales this sound: at 0 it isn't played at all.
    if (parts_.audio && AudioSettings::music() > 0.0f) {
        parts_.audio->setVolume(AudioSettings::music());
        parts_.audio->play();
    }
}

void LevelUpPopup::onClose() {
    if (parts_.animator) parts_.animator->play("close");
    // The routine runs on this component, which sits on the root; only the group below the root is
    // hidden, so the root stays as it is for the next level-up.
    startRoutine(hideGroup());
}

Routine LevelUpPopup::hideGroup() {
    // The same 0.3 is given to the "close" state in build, so change the two together. A shorter
    // wait here could hide the group before the animation is done.
    co_await WaitForSeconds{0.3f};
    if (parts_.group) parts_.group->setActive(false);
}

GameObject& LevelUpPopup::build(Transform& canvas) {
    RectTransform& root = UIBuilder::panel(canvas.gameObject(), "LevelUpPopup", RectTransformData::stretch());
    LevelUpPopup& popup = root.gameObject().addComponent<LevelUpPopup>();
    AudioSource& audio = root.gameObject().addComponent<AudioSource>();
    audio.setClip(AudioClips::get("ui/level-up"));
    popup.parts_.audio = &audio;

    RectTransform& group = UIBuilder::panel(root, "Group", RectTransformData::stretch());
    UIBuilder::image(group, "Dimmer", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(group, "Panel", RectTransformData::centered(620, 460));
    popup.parts_.animator = &panel.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"open", 0.3f, false}, {"close", 0.3f, false}});
    UIBuilder::image(panel, "Frame", RectTransformData::stretch(), "ui/popup-frame");
    UIBuilder::text(panel, "Title", RectTransformData::centeredAt(310, 40, 500, 50), "LEVEL UP!", 36,
                    Color::yellow());
    const char* labels[] = {"Level", "Attack", "Defense", "HP"};
    Parts& parts = popup.parts_;
    // Both tables hold the addresses of the Parts fields in the order of labels. The loop fills
    // them by index, so a new order in one needs the same order in the others, or figures land in
    // the wrong row.
    Text** before[] = {&parts.levelBefore, &parts.attackBefore, &parts.defenseBefore, &parts.hpBefore};
    Text** after[] = {&parts.levelAfter, &parts.attackAfter, &parts.defenseAfter, &parts.hpAfter};
    for (int i = 0; i < 4; ++i) {
        // The rows sit at y 105, 155, 205 and 255, which leaves room for the reward line at 330.
        const float y = 105.0f + 50.0f * static_cast<float>(i);
        UIBuilder::text(panel, std::string(labels[i]) + "Label",
                        RectTransformData::centeredAt(120, y, 180, 40), labels[i], 26, Color::white(),
                        Text::Alignment::MiddleLeft);
        *before[i] = &UIBuilder::text(panel, std::string(labels[i]) + "Before",
                                      RectTransformData::centeredAt(300, y, 120, 40), "", 26);
        UIBuilder::text(panel, std::string(labels[i]) + "Arrow",
                        RectTransformData::centeredAt(380, y, 40, 40), ">", 26);
        *after[i] = &UIBuilder::text(panel, std::string(labels[i]) + "After",
                                     RectTransformData::centeredAt(460, y, 120, 40), "", 26, Color::green());
    }
    UIBuilder::image(panel, "GoldIcon", RectTransformData::centeredAt(180, 330, 40, 40), "icon/gold");
    popup.parts_.coinBonus =
        &UIBuilder::text(panel, "GoldBonus", RectTransformData::centeredAt(260, 330, 110, 40), "", 26);
    UIBuilder::image(panel, "RubyIcon", RectTransformData::centeredAt(370, 330, 40, 40), "icon/ruby");
    popup.parts_.rubyBonus =
        &UIBuilder::text(panel, "RubyBonus", RectTransformData::centeredAt(450, 330, 110, 40), "", 26);
    Button& ok = UIBuilder::button(panel, "OK", RectTransformData::centeredAt(310, 410, 200, 60),
                                   "ui/button-green", "OK", 28);
    ok.onClick.addListener([p = &popup] { p->onClose(); });
    EscapeCloser::mark(ok);
    popup.parts_.group = &group.gameObject();
    // Only the group starts hidden; showLevelUp activates the group and not the root, so the root
    // must stay active.
    group.gameObject().setActive(false);
    return root.gameObject();
}
