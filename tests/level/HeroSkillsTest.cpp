/*
 * Covers the hero's special skills: the spin, the flurry and beams, the power-up, the cool-down
 * buttons, the pet and the flying blast. Some tests call the hero directly; others go through the
 * skill bar of a controller that is never run as a level, so that refusals and cool-downs are
 * checked as well. Hero, pet, enemy and controller work on one shared run, which carries the
 * damages and the paused and ended flags between them. Most checks advance the clock to just
 * before or just after a moment when something should appear, end or return.
 */
#include "level/HeroFixture.h"

#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/enemies/Enemy.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/hero/FlyingBlast.h"
#include "play/hero/PetAnimation.h"
#include "play/level/BonusIconControl.h"
#include "play/level/GameManager.h"

namespace {

// Records each contact with an object of the tag, with the pet damage at that moment.
class TagTarget : public Behaviour {
  public:
    // Set both the tag and the run before the first contact, because the handler reads them then.
    std::string tag;
    std::vector<int> blows;
    LevelRun* run = nullptr;
    void onTriggerEnter2D(Collider2D& other) override {
        if (other.gameObject().compareTag(tag)) blows.push_back(run->damagePet());
    }
};

using HeroSkills = HeroFixture;

TEST_F(HeroSkills, SpinShowsItsBoxForTheSpinAndEndsIt) {
    Hero& h = build();
    h.skillRotation();
    EXPECT_EQ(clip(), h.animations()->clips().longRotation);
    EXPECT_TRUE(h.inLongRotation());
    t.advance(0.15f);
    EXPECT_TRUE(h.animations()->parts().boxRotation->activeSelf());
    // At 3.75 seconds in all the spin is over and its box hidden, yet the clip still has frames
    // left; only its end brings back idle and opens the gate.
    t.advance(3.6f);
    EXPECT_FALSE(h.animations()->parts().boxRotation->activeSelf());
    EXPECT_FALSE(h.inLongRotation());
    finishClip();
    EXPECT_EQ(clip(), h.animations()->clips().idle);
    EXPECT_TRUE(h.canAttack());
}

TEST_F(HeroSkills, PunchFlurryAndBeamVariantsShowTheirAttackObjectForTheirClip) {
    struct Case {
        int variant;
        const char* clip;
        // A pointer to a member of Parts, so each case can name its attack object before there is
        // a hero to take it from.
        GameObject* Hero::Parts::*object;
    };
    // The variant and the clip number do not match: variant 1 plays skill3 and variant 2 plays
    // skill2. Variant 0 has no beam and stands here for the flurry, which is started by its own
    // call.
    const std::vector<Case> cases = {
        {0, "skill1", &Hero::Parts::fakeMultiAttack}, // the punch flurry
        {1, "skill3", &Hero::Parts::fakeSkill3},
        {2, "skill2", &Hero::Parts::fakeWave},
        {3, "skill4", &Hero::Parts::fakeCircle},
    };
    Hero& h = build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        h.setNumSkillActive(c.variant);
        if (c.variant == 0)
            h.skill2();
        else
            h.skill3();
        EXPECT_EQ(clip(), c.clip);
        EXPECT_TRUE(h.skillPlaying());
        EXPECT_FALSE(h.animationDone());
        GameObject* obj = h.parts().*c.object;
        EXPECT_TRUE(obj->activeSelf());
        // Playing the clip to its end hides the object and opens the gate, without which the next
        // case's skill would be refused.
        finishClip();
        EXPECT_FALSE(obj->activeSelf());
        EXPECT_FALSE(h.skillPlaying());
        EXPECT_TRUE(h.canAttack());
    }
    h.setNumSkillActive(0); // no beam learned: nothing starts that could never end
    h.skill3();
    EXPECT_TRUE(h.canAttack());
    EXPECT_EQ(clip(), h.animations()->clips().idle);
}

TEST_F(HeroSkills, PowerUpLastsFifteenSecondsAfterItsAura) {
    GameObject& icons = SceneManager::createObject("Icons");
    BonusIconControl& row = icons.addComponent<BonusIconControl>();
    BonusIconControl::Parts parts;
    parts.att = &SceneManager::createObject("att", &icons);
    parts.def = &SceneManager::createObject("def", &icons);
    parts.att->setActive(false);
    parts.def->setActive(false);
    row.wire(parts);
    const BonusIconControl::Parts& bonus = row.parts();
    Hero& h = build();
    // Values chosen so that the shares do not come out whole: 30 percent of 205 is 61.5 and adds
    // 61, 30 percent of 301 is 90.3 and adds 90, and half of 31 adds 15 to defence.
    run().setDamageSkill2(205);
    run().setDamageSkill3(301);
    // The hero is given the same figures as the run, so the boosted values and those restored
    // afterwards can be compared with one known base.
    h.setSkillDamages(205, 301);
    const int att = run().damageAtt();
    h.setDefence(31);
    h.setBaseDefence(31);

    h.powerUp();
    EXPECT_EQ(run().damageAtt(), att + static_cast<int>(att * 0.3));
    EXPECT_EQ(run().damageSkill2(), 205 + 61);
    EXPECT_EQ(run().damageSkill3(), 301 + 90);
    EXPECT_EQ(h.defence(), 31 + 15);
    EXPECT_TRUE(h.poweredUp());
    EXPECT_TRUE(bonus.att->activeSelf());
    EXPECT_TRUE(bonus.def->activeSelf());
    // The aura comes on between 0.65 and 0.75 seconds after the call, while the boosted numbers
    // above were already in force at once.
    t.advance(0.65f);
    EXPECT_FALSE(h.parts().auraEffect->activeSelf());
    t.advance(0.1f);
    EXPECT_TRUE(h.parts().auraEffect->activeSelf());
    EXPECT_TRUE(h.parts().auraEffect2->activeSelf());
    // The length counts from the aura and not from the call. This stops 0.6 seconds past the bare
    // length, where the power-up still holds, and the next 0.15 carries it over the end.
    t.advance(Hero::powerUpLength - 0.15f);
    EXPECT_TRUE(h.poweredUp());
    EXPECT_EQ(h.defence(), 46);
    t.advance(0.15f);
    EXPECT_FALSE(h.poweredUp());
    EXPECT_FALSE(h.parts().auraEffect->activeSelf());
    EXPECT_EQ(run().damageAtt(), att);
    EXPECT_EQ(run().damageSkill2(), 205);
    EXPECT_EQ(run().damageSkill3(), 301);
    EXPECT_EQ(h.defence(), 31);
    EXPECT_FALSE(bonus.att->activeSelf());
}

TEST_F(HeroSkills, CoolDownCountsDownInGameTimeAndHoldsUnderAPause) {
    build();
    Canvas& canvas = UIBuilder::canvas("Buttons");
    Button& button = UIBuilder::button(canvas, "spin", RectTransformData::at(0, 0, 80, 80), "skill/tornado");
    ButtonTimeCountDown& cd = HeroBuilder::addCoolDown(button, 4.0f);
    t.engine().stepFixed();
    EXPECT_TRUE(cd.ready());
    EXPECT_EQ(cd.parts().txt->text(), "");

    cd.restart();
    EXPECT_FALSE(cd.ready());
    // One of the four seconds is gone, so three quarters remain in the ratio, the fill and the
    // text.
    t.advance(1.0f);
    EXPECT_NEAR(cd.ratio(), 0.75f, 0.01f);
    EXPECT_EQ(cd.parts().txt->text(), "3.0");
    EXPECT_NEAR(cd.parts().img->fillAmount(), 0.75f, 0.01f);

    Time::setTimeScale(0.0f);
    // Five seconds would outlast the whole cool-down if it ran on real time.
    t.advance(5.0f);
    EXPECT_NEAR(cd.ratio(), 0.75f, 0.01f);
    Time::setTimeScale(0.5f);
    t.advance(2.0f); // one second of game time
    EXPECT_NEAR(cd.ratio(), 0.5f, 0.01f);
    Time::setTimeScale(1.0f);
    // Two seconds of game time are left at this point, so 2.1 passes the end and clears both text
    // and fill.
    t.advance(2.1f);
    EXPECT_TRUE(cd.ready());
    EXPECT_EQ(cd.parts().txt->text(), "");
    EXPECT_EQ(cd.parts().img->fillAmount(), 0.0f);
}

// The level controller's skill handlers over the hero and its buttons, without running a level.
class HeroSkillButtons : public HeroFixture {
  protected:
    GameManager* gm = nullptr;
    // Indexed by the skill bar's button constants, in the same order as the cool-down lengths used
    // to build them.
    std::array<ButtonTimeCountDown*, 5> buttons{};

    // Builds the controller, hero and buttons in an order that matters: skills are learned before
    // the hero reads them, and the controller's run replaces the fixture's before the build, or
    // the hero would play in a run the skill bar does not look at. A test that needs another skill
    // learns it before calling this.
    void prepare() {
        learn("TORNADO");
        learn("FAST-PUNCH");
        learn("FAST-SHOOT");
        GameObject& holder = SceneManager::createObject("Controller");
        holder.setActive(false); // only its handlers are used
        gm = &holder.addComponent<GameManager>();
        levelRun = gm->shareRun(); // the hero plays in the controller's level
        build();
        // The current parts are copied, changed and wired back, so that what was set earlier is
        // kept. The tests below add doors and music in the same way.
        GameManager::Parts wiring = gm->parts();
        wiring.hero = hero;
        gm->wire(wiring);
        Canvas& canvas = UIBuilder::canvas("Buttons");
        SkillBar::Parts parts;
        for (int i = 0; i < 5; ++i) {
            Button& b = UIBuilder::button(canvas, "skill" + std::to_string(i),
                                          RectTransformData::at(0, 0, 80, 80), "");
            buttons[i] = &HeroBuilder::addCoolDown(b, HeroBuilder::skillCoolDowns[i]);
            buttons[i]->setUsable(true);
            parts.btnTimeCountDowns[i] = buttons[i];
        }
        gm->skillBar().wire(parts);
        t.engine().stepFixed();
    }
};

TEST_F(HeroSkillButtons, SkillsRefusedWhilePausedOrEndedAndTheCoolDownStaysReady) {
    prepare();
    // The first pass is paused but not ended, the second ended but not paused, so each flag has to
    // refuse the skills on its own.
    for (bool paused : {true, false}) {
        run().setGamePaused(paused);
        run().setEndGame(!paused);
        gm->skillBar().skillSingle();
        gm->skillBar().skillUpgrade();
        gm->skillBar().skillBeam();
        gm->skillBar().powerUp();
        EXPECT_EQ(clip(), "");
        EXPECT_FALSE(hero->poweredUp());
        for (ButtonTimeCountDown* b : buttons)
            EXPECT_TRUE(b->ready());
    }
    run().setGamePaused(false);
    run().setEndGame(false);
    gm->skillBar().skillSingle();
    EXPECT_EQ(clip(), hero->animations()->clips().longRotation);
    EXPECT_FALSE(buttons[SkillBar::spinButton]->ready());
    // The spin started just before still holds the gate, so this press must not cost the beam its
    // cool-down.
    gm->skillBar().skillBeam(); // the hero is busy: refused, its cool-down untouched
    EXPECT_TRUE(buttons[SkillBar::beamButton]->ready());
}

TEST_F(HeroSkillButtons, PetSweepsRightToLeftAndBackHittingWithThePetDamage) {
    learn("SUMMON");
    prepare();
    GameObject& doorL = SceneManager::createObject("doorLeft");
    doorL.transform().setLocalPosition({-10.0f, 0.0f, 0.0f});
    GameObject& doorR = SceneManager::createObject("doorRight");
    doorR.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    GameManager::Parts wiring = gm->parts();
    wiring.doorLeft = &doorL;
    wiring.doorRight = &doorR;
    gm->wire(wiring);
    PetAnimation& pet = HeroBuilder::buildPet(nullptr, levelRun);
    SkillBar::Parts withPet = gm->skillBar().parts();
    withPet._petAnim = &pet;
    gm->skillBar().wire(withPet);

    GameObject& enemy = SceneManager::createObject("Enemy");
    enemy.transform().setLocalPosition({3.0f, 0.0f, 0.0f});
    // One unit wide around x = 3 and raised by half its height of 2, so the box stands on y = 0 in
    // the path of the sweep.
    enemy.addComponent<BoxCollider2D>(Vec3{1.0f, 2.0f, 0.0f}).setOffset({0.0f, 1.0f, 0.0f});
    Enemy& foe = enemy.addComponent<Enemy>();
    foe.attachRun(levelRun);
    // Enough health to outlive both passes, so the second contact still finds a living foe.
    foe.setHp(100000);
    foe.setDefence(0);
    TagTarget& target = enemy.addComponent<TagTarget>();
    target.tag = "Pet";
    target.run = &run();
    Random::forceNext({99, 99}); // no critical on either pass

    gm->skillBar().callPetSupport();
    EXPECT_FALSE(buttons[SkillBar::petButton]->ready());
    GameObject& holder = pet.transform().parent()->gameObject();
    EXPECT_TRUE(holder.activeSelf());
    // The pet first appears ten units to the left of the hero and flies in from there.
    EXPECT_FLOAT_EQ(holder.transform().position().x, hero->transform().position().x - 10.0f);
    EXPECT_EQ(run().damagePet(), skills().getDamageAskill("SUMMON"));
    EXPECT_GT(run().damagePet(), 0);

    t.advance(1.05f); // the fly-in ends: the sweep starts at the right door
    EXPECT_TRUE(pet.parts().boxFake->activeSelf());
    // The sweep starts five units beyond the door at 10 and ends as far beyond the one at -10, so
    // it runs from 15 to -15 and back.
    EXPECT_NEAR(holder.transform().position().x, 15.0f, 0.5f);
    EXPECT_EQ(pet.transform().localEulerAngles().y, 180.0f);
    EXPECT_TRUE(pet.parts().beamLeft->activeSelf());
    // About 6.05 seconds after the call the first pass has reached its far end, having crossed the
    // enemy once.
    t.advance(5.0f);
    EXPECT_NEAR(holder.transform().position().x, -15.0f, 0.1f);
    EXPECT_EQ(target.blows.size(), 1u);
    // By now, some 8.55 seconds in, the pet has turned and is on its way back with the other beam;
    // the next advance brings it to 15, where it is put away.
    t.advance(2.5f);
    EXPECT_EQ(pet.transform().localEulerAngles().y, 0.0f);
    EXPECT_TRUE(pet.parts().beamRight->activeSelf());
    t.advance(2.75f);
    EXPECT_NEAR(holder.transform().position().x, 15.0f, 0.1f);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_FALSE(pet.busy());
    ASSERT_EQ(target.blows.size(), 2u); // once each way
    EXPECT_EQ(target.blows[0], skills().getDamageAskill("SUMMON"));
    // The foe has no defence and neither roll is heavy, so two passes cost exactly twice the pet's
    // damage. They also count towards the hero's combo.
    EXPECT_EQ(foe.hp(), 100000 - 2 * run().damagePet());
    EXPECT_EQ(panel->combo(), 2);
}

TEST_F(HeroSkillButtons, LowHealthSwitchesTheMusicAndDeathLosesTheLevel) {
    prepare();
    GameObject& music = SceneManager::createObject("Music");
    GameManager::Parts wiring = gm->parts();
    wiring.bgAudio = &music.addComponent<AudioSource>();
    wiring._audioBgHeroDyingOut = AudioClips::get("music/dying");
    gm->wire(wiring);
    Random::forceNext({50, 0});
    // The defence of 30 is added to the blow so that exactly 800 is lost. 200 stays above the low
    // mark of 150; the next hit takes 60 more and goes below it.
    hero->hit(800 + 30); // 200 left: above 15 %
    EXPECT_FALSE(gm->isHeroDyingOut());
    Random::forceNext({50, 0});
    hero->hit(60 + 30); // 140 left: below 150
    EXPECT_TRUE(gm->isHeroDyingOut());
    EXPECT_EQ(gm->parts().bgAudio->clip(), gm->parts()._audioBgHeroDyingOut);
    Random::forceNext({50});
    // 970 after defence against the 140 left. The level is marked as ended within the blow itself,
    // while the slowed time is looked at after one more step.
    hero->hit(1000);
    EXPECT_TRUE(hero->dead());
    EXPECT_TRUE(run().endGame());
    t.engine().stepFixed();
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::defeatTimeScale);
}

TEST_F(HeroSkills, FlyingBlastLeavesTheHeroTheWayItFacesAndComesBack) {
    Hero& h = build();
    // Found before the skill starts, because in flight the blast is no longer a child of the
    // attack object.
    Transform& blastT = *h.parts().fakeSkill3->transform().find("blast");
    const Vec3 local = blastT.localPosition();
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        if (facing > 0)
            h.moveRight();
        else
            h.moveLeft();
        // Stops the walk but keeps the side faced, so heroX stays a fixed point to measure from.
        h.idle();
        const float heroX = h.transform().position().x;
        h.setNumSkillActive(1);
        h.skill3();
        EXPECT_EQ(blastT.parent(), nullptr);
        const float startX = blastT.position().x;
        t.advance(1.0f);
        // About 20 units in one second; multiplying by the facing lets one check serve both
        // directions.
        EXPECT_NEAR(blastT.position().x - startX, 20.0f * static_cast<float>(facing), 0.5f);
        EXPECT_GT((blastT.position().x - heroX) * static_cast<float>(facing), 10.0f);
        // After 2.1 seconds the blast is back under its old parent at the very place it had there,
        // so the second pass can start from the same state.
        t.advance(1.1f);
        EXPECT_EQ(blastT.parent(), &h.parts().fakeSkill3->transform());
        EXPECT_EQ(blastT.localPosition(), local);
        EXPECT_FALSE(blastT.gameObject().activeInHierarchy());
        // Ends the skill's clip, since the gate must be open before the hero can fire the other
        // way.
        finishClip();
    }
}

TEST_F(HeroSkills, AttackObjectThatIsItselfABlastGoesHomeWhenHiddenMidFlight) {
    Hero& h = build();
    GameObject& orb = *h.parts().fakeCircle;
    Transform& visual = h.animations()->transform();
    const Vec3 local = orb.transform().localPosition();
    // Here the blast sits on the attack object itself, with the hero's visual as its home, so
    // hiding that object switches off the very thing that is flying.
    orb.addComponent<FlyingBlast>().wire({&visual});
    h.setNumSkillActive(3);
    h.skill3();
    EXPECT_EQ(orb.transform().parent(), nullptr);
    t.advance(0.5f);
    Random::forceNext({50});
    // Strikes half a second into the flight. The orb must be hidden and still be returned to its
    // parent and its old local position, or it would be left loose in the scene.
    h.hit(100000); // the death hides every attack object
    EXPECT_FALSE(orb.activeSelf());
    EXPECT_EQ(orb.transform().parent(), &visual);
    EXPECT_EQ(orb.transform().localPosition(), local);
}

} // namespace
