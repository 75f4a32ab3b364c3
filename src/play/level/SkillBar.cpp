/*
 * Gates and fires the hero's and the pet's skills. setUp decides which buttons can be used and
 * their pictures; after that a hero skill's press runs one path: skillButtonReady, the hero's own
 * checkAction, the skill, sparks, and a restarted cool-down. A refused press returns before the
 * restart, so its cool-down stays as it was. The pet's press skips the hero and the sparks.
 */
#include "play/level/SkillBar.h"

#include "model/progression/SkillData.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sparks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/hero/Hero.h"
#include "play/hero/PetAnimation.h"
#include "play/level/GameManager.h"
#include "play/run/LevelRun.h"

namespace {
// A burst of sparks around the hero as a skill goes off.
void skillSparks(const Hero& hero, Color color) {
    if (Sparks* sparks = Sparks::current()) {
        const Vec3 at = hero.transform().position();
        sparks->burst({at.x, at.y + 1.0f, 0.0f}, color, 12, 1.6f);
    }
}
} // namespace

// index must be 0 to 4, as the array access is not range-checked; a button left null is skipped. A
// sprite outside spr_button, such as -1, keeps the present picture, and so does an unusable
// button.
void SkillBar::setupSkillButton(int index, bool usable, int sprite) {
    ButtonTimeCountDown* btn = parts_.btnTimeCountDowns[index];
    if (!btn) return;
    btn->setUsable(usable);
    if (Button* b = btn->gameObject().getComponent<Button>()) b->setInteractable(usable);
    if (usable && sprite >= 0 && sprite < static_cast<int>(spr_button.size())) {
        if (Image* image = btn->gameObject().getComponent<Image>()) image->setSprite(spr_button[sprite]);
    }
}

void SkillBar::setUp(SkillData* skills, bool lendAll) {
    auto learned = [skills](const char* code) { return skills && skills->isLearedSkill(code); };
    Hero* hero = level_.parts().hero;
    setupSkillButton(spinButton, learned("TORNADO"), 4);
    setupSkillButton(punchButton, learned("FAST-PUNCH"), 0);
    // The variant does two jobs: 0 means no beam skill, and 1 to 3 is also the picture's index.
    const int beam = hero ? hero->numSkillActive() : 0;
    setupSkillButton(beamButton, beam != 0, beam);
    setupSkillButton(petButton, learned("SUMMON"), 5);
    setupSkillButton(powerUpButton, true, -1);
    // Runs last to override the learned state; the pet button is not lent, and the beam shows
    // picture 1 whatever the variant.
    if (lendAll) {
        setupSkillButton(spinButton, true, 4);
        setupSkillButton(punchButton, true, 0);
        setupSkillButton(beamButton, true, 1);
    }
}

// needActive false skips the usable test, leaving pause, end of game and cool-down. A null button
// is refused, which lets callers restart theirs without a test of their own.
bool SkillBar::skillButtonReady(int index, bool needActive) const {
    const ButtonTimeCountDown* btn = parts_.btnTimeCountDowns[index];
    if (!btn || (needActive && !btn->usable())) return false;
    if (level_.run().gamePaused() || level_.run().endGame()) return false;
    return btn->ready();
}

void SkillBar::skillSingle() {
    Hero* hero = level_.parts().hero;
    if (!skillButtonReady(spinButton, true) || !hero || !hero->checkAction()) return;
    hero->skillRotation();
    skillSparks(*hero, {0.7f, 0.95f, 1.0f, 1});
    parts_.btnTimeCountDowns[spinButton]->restart();
}

void SkillBar::skillUpgrade() {
    Hero* hero = level_.parts().hero;
    if (!skillButtonReady(punchButton, true) || !hero || !hero->checkAction()) return;
    hero->skill2();
    skillSparks(*hero, {1.0f, 0.95f, 0.6f, 1});
    parts_.btnTimeCountDowns[punchButton]->restart();
    level_.camAni(0.6f, "cameraVibrate2");
}

void SkillBar::skillBeam() {
    Hero* hero = level_.parts().hero;
    if (!skillButtonReady(beamButton, true) || !hero || !hero->checkAction()) return;
    hero->skill3();
    skillSparks(*hero, {0.45f, 0.85f, 1.0f, 1});
    parts_.btnTimeCountDowns[beamButton]->restart();
    // The camera call follows the beam's variant; any other value makes none.
    switch (hero->numSkillActive()) {
    case 1:
        level_.camAni(0.9f, "cameraVibrate3");
        break;
    case 2:
        level_.camAni(0.7f, "cameraVibrate3");
        break;
    case 3:
        level_.camAni(1.2f, "cameraVibrate4");
        break;
    default:
        break;
    }
}

void SkillBar::callPetSupport() {
    if (!skillButtonReady(petButton, true)) return;
    parts_.btnTimeCountDowns[petButton]->restart();
    if (parts_._petAnim) parts_._petAnim->playAnimationAttack();
}

void SkillBar::powerUp() {
    Hero* hero = level_.parts().hero;
    if (!skillButtonReady(powerUpButton, false) || !hero || !hero->checkAction()) return;
    hero->powerUp();
    skillSparks(*hero, {1.0f, 0.6f, 0.2f, 1});
    parts_.btnTimeCountDowns[powerUpButton]->restart();
}
