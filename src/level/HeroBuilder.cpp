/*
 * Builds the hero, the pet, the hero panel and the skill cool-downs in code, as trees of scene
 * objects whose components are wired to each other through plain pointers. The small helpers
 * create a child with its transform, collider or sound, and the public builders combine them and
 * return the main component. Attack boxes start hidden and are handed to the components that use
 * them. The hero is assembled while inactive and switched on at the end, whereas the pet is left
 * switched off for the caller.
 */
#include "level/HeroBuilder.h"

#include "enemies/ScoreEffect.h"
#include "enemies/Set_number_show.h"
#include "level/ButtonTimeCountDown.h"
#include "level/FlyingBlast.h"
#include "level/Hero.h"
#include "level/HeroAnimationsControl.h"
#include "level/HeroSkillEffect.h"
#include "level/PetAnimation.h"
#include "level/UIHeroInfo.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UIBuilder.h"

namespace {
// `local` is relative to the parent, so a child follows whatever moves the parent. The scene keeps
// the object; callers hold only a reference to it.
GameObject& child(GameObject& parent, const std::string& name, const Vec3& local = {0.0f, 0.0f, 0.0f}) {
    GameObject& obj = SceneManager::createObject(name, &parent);
    obj.transform().localPosition = local;
    return obj;
}

// A hidden trigger box carrying a damage tag.
GameObject& attackBox(GameObject& parent, const std::string& name, const std::string& tag, const Vec3& size,
                      const Vec3& offset) {
    // The offset is the middle of the box, measured from the parent: a width of 1.4 at x 0.9
    // covers x from 0.2 to 1.6.
    GameObject& obj = child(parent, name);
    obj.setTag(tag);
    auto& box = obj.addComponent<BoxCollider2D>(size, true);
    box.offset = offset;
    obj.setActive(false);
    return obj;
}

// How long a clip of the figure lasts, so an attack object lives as long as its clip.
float clipLength(const SkeletonAnimation& skeleton, const std::string& clip, float fallback) {
    // The fallback covers both a figure without loaded data and a figure that lacks the named
    // clip, so the effect still gets a lifetime.
    if (const SkeletonData* data = skeleton.data())
        if (const SkeletonData::Clip* c = data->find(clip)) return c->length;
    return fallback;
}

AudioSource& audioChild(GameObject& parent, const std::string& name, const std::string& clip, bool loop) {
    GameObject& obj = child(parent, name);
    auto& source = obj.addComponent<AudioSource>();
    // An empty name leaves the source without a clip, as for "AudioHit", which is created silent.
    if (!clip.empty()) source.clip = AudioClips::get(clip);
    source.loop = loop;
    return source;
}

// The blast is not hidden itself: it sits under an attack box that is, and so becomes active
// together with that box. It carries its own "circle" tag and trigger, separate from the holder's.
void blast(GameObject& holder, Transform& visual, const Vec3& local) {
    GameObject& obj = child(holder, "blast", local);
    obj.setTag("circle");
    obj.addComponent<BoxCollider2D>(Vec3{1.0f, 1.0f, 0.0f}, true);
    obj.addComponent<FlyingBlast>().hero = &visual;
}
} // namespace

// Makes a fixed pool of hidden number objects, 2.4 units above the parent's origin. A size of 3
// gives number0 to number2, listed in `txts` in that order; a size of 0 gives an empty pool. The
// effect object itself stays active.
ScoreEffect& HeroBuilder::buildScoreEffect(GameObject& parent, const std::string& name, int size) {
    GameObject& obj = child(parent, name, {0.0f, 2.4f, 0.0f});
    auto& effect = obj.addComponent<ScoreEffect>();
    for (int i = 0; i < size; ++i) {
        GameObject& number = child(obj, "number" + std::to_string(i));
        effect.txts.push_back(&number.addComponent<Set_number_show>());
        number.setActive(false);
    }
    return effect;
}

Hero& HeroBuilder::buildHero(GameObject* parent, const Vec3& position) {
    GameObject& root = SceneManager::createObject("Hero", parent);
    // Everything in place before the hero's awake reads it.
    root.setActive(false);
    root.setTag("hero");
    root.transform().localPosition = position;

    auto& body = root.addComponent<Rigidbody2D>();
    // Keeps collisions from tipping the hero over, since the body may move but not rotate.
    body.constraints = RigidbodyConstraints2D::FreezeRotation;
    // The box is 2 high with its middle at y 1, so it spans 0 to 2 and the hero's origin lies at
    // the feet. Unlike the attack boxes it is not made a trigger.
    auto& bodyBox = root.addComponent<BoxCollider2D>(Vec3{1.0f, 2.0f, 0.0f});
    bodyBox.offset = {0.0f, 1.0f, 0.0f};
    auto& voice = root.addComponent<AudioSource>();
    root.addComponent<Animator>(std::vector<Animator::State>{{"heroIdle", 0.1f, false}, {"heroHit", 0.3f, false}});
    Hero& hero = root.addComponent<Hero>();
    hero._audio = &voice;
    hero._audioSourceHitObj = &audioChild(root, "AudioHit", "", false);
    hero._audioSoundImpact = &audioChild(root, "AudioImpact", "hero/impact", false);
    hero._audioGame.run = &audioChild(root, "AudioRun", "hero/run", true);
    hero._audioGame.loadDefaultClips();

    GameObject& visual = child(root, "Visual");
    auto& skeleton = visual.addComponent<SkeletonAnimation>("hero");
    // Created before the attack boxes because their lifetimes below are looked up by the clip
    // names held in `anim`. The hero and its animations point at each other, so both links must be
    // set.
    auto& anim = visual.addComponent<HeroAnimationsControl>();
    anim.state = &skeleton;
    anim.hero = &hero;
    hero.animations = &anim;

    // The attack boxes hang under the visual, not the root, so they take on the visual's transform
    // as well as the hero's movement.
    anim.boxFake = &attackBox(visual, "boxFake", "heroAtt", {1.4f, 1.2f, 0.0f}, {0.9f, 1.0f, 0.0f});
    // Centred on the hero, so it reaches 1.5 units to both sides and 0.8 up from the feet.
    anim.boxLand = &attackBox(visual, "boxLand", "heroAtt", {3.0f, 0.8f, 0.0f}, {0.0f, 0.4f, 0.0f});
    anim.boxLand->addComponent<HeroSkillEffect>(0.2f);
    anim.boxRotation = &attackBox(visual, "boxRotation", "tornado", {2.6f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f});

    hero.fakeMutilAtt = &attackBox(visual, "fakeMutilAtt", "mutilSkill", {2.2f, 1.6f, 0.0f}, {1.4f, 1.0f, 0.0f});
    // Lasts as long as the skill's clip, or 1.2 if the clip is not found. The clips are not used
    // in the order of the fields: fakeWave takes skill2 and fakeSkill3 takes skill3.
    hero.fakeMutilAtt->addComponent<HeroSkillEffect>(clipLength(skeleton, anim.skill1, 1.2f));
    hero.fakeSkill3 = &attackBox(visual, "fakeSkill3", "circle", {3.0f, 1.2f, 0.0f}, {2.0f, 1.0f, 0.0f});
    hero.fakeSkill3->addComponent<HeroSkillEffect>(clipLength(skeleton, anim.skill3, 1.5f));
    blast(*hero.fakeSkill3, visual.transform(), {1.0f, 1.0f, 0.0f});
    hero.fakeWave = &attackBox(visual, "fakeWave", "circle", {6.0f, 1.5f, 0.0f}, {3.5f, 1.0f, 0.0f});
    hero.fakeWave->addComponent<HeroSkillEffect>(clipLength(skeleton, anim.skill2, 1.0f));
    blast(*hero.fakeWave, visual.transform(), {1.0f, 1.0f, 0.0f});
    hero.fakeCircle = &attackBox(visual, "fakeCircle", "circle", {4.0f, 4.0f, 0.0f}, {3.0f, 1.5f, 0.0f});
    hero.fakeCircle->addComponent<HeroSkillEffect>(clipLength(skeleton, anim.skill4, 1.5f));

    // The hero's list of its attack boxes, kept apart from the single pointers above. A new box
    // must be added here as well, or code that walks the list will miss it. The two blasts are not
    // in it.
    for (GameObject* box : {anim.boxFake, anim.boxLand, anim.boxRotation, hero.fakeMutilAtt, hero.fakeSkill3,
                            hero.fakeWave, hero.fakeCircle})
        hero.allBoxAttack.push_back(&box->transform());

    hero.auraEffect = &child(visual, "auraEffect");
    hero.auraEffect->setActive(false);
    hero.auraEffect2 = &child(visual, "auraEffect2");
    hero.auraEffect2->setActive(false);
    hero.dieEffectPar = &child(visual, "dieEffectPar");
    hero.dieEffectPar->setActive(false);
    hero.bgHitEffect = &child(root, "bgHitEffect");
    hero.bgHitEffect->setActive(false);
    hero.hitEffect = &buildScoreEffect(root, "hitEffect");
    hero.oneHitEffect = &buildScoreEffect(root, "oneHitEffect");

    // Must stay after all the wiring above: a component added or a pointer set later would not be
    // there when the hero wakes.
    root.setActive(true);
    return hero;
}

// The figure sits inside a holder, and the returned component belongs to the figure.
PetAnimation& HeroBuilder::buildPet(GameObject* parent) {
    GameObject& holder = SceneManager::createObject("PetHolder", parent);
    GameObject& figure = child(holder, "Pet");
    auto& skeleton = figure.addComponent<SkeletonAnimation>("pet");
    auto& pet = figure.addComponent<PetAnimation>();
    pet.skeletonAnimation = &skeleton;
    pet._audioPet = &audioChild(figure, "AudioPet", "pet/call", false);
    pet._audioLaser = &audioChild(figure, "AudioLaser", "pet/laser", true);
    pet.effect = &child(figure, "effect");
    pet.effect->setActive(false);
    // The beam reaches from the pet down to the ground.
    pet.boxFake = &attackBox(figure, "boxFake", "Pet", {1.6f, 3.0f, 0.0f}, {0.0f, -0.6f, 0.0f});
    pet.bem = &child(figure, "bem");
    pet.bem->setActive(false);
    pet.bem1 = &child(figure, "bem1");
    pet.bem1->setActive(false);
    // Hides the holder, not the figure, so the pet appears only when the figure's parent is
    // activated; activating the figure alone is not enough.
    holder.setActive(false);
    return pet;
}

UIHeroInfo& HeroBuilder::buildHeroPanel(GameObject& canvas) {
    RectTransform& panel = UIBuilder::panel(canvas, "UIHeroInfo", RectTransformData::anchored({0, 0}, {420, 130}, {20, 20}));
    GameObject& root = panel.gameObject();
    UIBuilder::image(root, "Avatar", RectTransformData::at(55, 65, 100, 100), "hero/avatar");
    UIBuilder::image(root, "HPBack", RectTransformData::at(265, 40, 300, 28), "ui/bar-back");
    // Uses the same rectangle as its background and is created after it, so the bar is drawn on
    // top; the text that follows lies over both.
    Image& hp = UIBuilder::image(root, "HP", RectTransformData::at(265, 40, 300, 28), "ui/bar-hp");
    UIBuilder::image(root, "EXPBack", RectTransformData::at(265, 80, 300, 18), "ui/bar-back");
    Image& exp = UIBuilder::image(root, "EXP", RectTransformData::at(265, 80, 300, 18), "ui/bar-exp");
    Text& txtHP = UIBuilder::text(root, "txtHP", RectTransformData::at(265, 40, 300, 28), "100%", 20);
    Text& txtEXP = UIBuilder::text(root, "txtEXP", RectTransformData::at(265, 80, 300, 18), "0%", 16);
    Text& txtLevel = UIBuilder::text(root, "txtLevel", RectTransformData::at(30, 110, 50, 30), "1", 22);

    // The combo counter is a child of the canvas, not of the hero panel, so hiding or moving the
    // panel leaves it alone. UIHeroInfo still drives it through the pointers set below.
    RectTransform& combo = UIBuilder::panel(canvas, "Combo", RectTransformData::anchored({1, 0.3f}, {240, 80}, {-20, 0}));
    Text& txtCombo = UIBuilder::text(combo, "txtCombo", RectTransformData::stretch(), "", 40, Color::yellow());
    auto& comboAnim = combo.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"hidden", 0.1f, false}, {"count", 0.6f, false}});

    auto& info = root.addComponent<UIHeroInfo>();
    info.imgHP = &hp;
    info.imgEXP = &exp;
    info.txtHP = &txtHP;
    info.txtEXP = &txtEXP;
    info.txtLevel = &txtLevel;
    info.txtCombo = &txtCombo;
    info._comboCount = &comboAnim;
    return info;
}

// The count down is put on the button's own object because AutoPilot::useSkills looks for the
// Button there. This only builds and returns it; adding it to a list of count downs is left to the
// caller.
ButtonTimeCountDown& HeroBuilder::addCoolDown(Button& button, float time) {
    GameObject& obj = button.gameObject();
    Image& fill = UIBuilder::image(obj, "CoolDown", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    fill.setFillMethod(Image::FillMethod::Radial360);
    // Starts empty, so the dark cover does not show before the first cool-down.
    fill.setFillAmount(0.0f);
    // The cover stretches over the whole button and would otherwise catch the presses meant for
    // it.
    fill.setRaycastTarget(false);
    Text& txt = UIBuilder::text(obj, "Time", RectTransformData::stretch(), "", 26);
    auto& count = obj.addComponent<ButtonTimeCountDown>();
    count.time = time;
    count.img = &fill;
    count.txt = &txt;
    return count;
}
