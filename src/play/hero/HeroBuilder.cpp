/*
 * Assembles the hero, the pet, the damage-number sets and the skill cool-down overlays from scene
 * objects and components. The small helpers create one child each, and the build functions combine
 * them and pass the resulting pointers on through wire. Both fighters are put together under an
 * inactive root, because waking a component before its parts and run are in place would let it
 * read defaults. buildHero activates its root at the end, while buildPet leaves the holder
 * inactive until the pet is called.
 */
#include "play/hero/HeroBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/HitFlash.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIBuilder.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/hero/FlyingBlast.h"
#include "play/hero/Hero.h"
#include "play/hero/HeroAnimationsControl.h"
#include "play/hero/HeroSkillEffect.h"
#include "play/hero/PetAnimation.h"
#include "play/world/NumberDisplay.h"
#include "play/world/ScoreEffect.h"

namespace {
// The position is local to the parent, so a child keeps its place on the figure when the parent
// moves or is mirrored.
GameObject& child(GameObject& parent, const std::string& name, const Vec3& local = {0.0f, 0.0f, 0.0f}) {
    GameObject& obj = SceneManager::createObject(name, &parent);
    obj.transform().setLocalPosition(local);
    return obj;
}

// A child drawn with a sprite, in a drawing order against the hero (higher is in front).
GameObject& spriteChild(GameObject& parent, const std::string& name, const Vec3& local,
                        const std::string& sprite, int order) {
    GameObject& obj = child(parent, name, local);
    auto& s = obj.addComponent<SpriteRenderer>();
    s.setSprite(sprite);
    s.setSortingOrder(order);
    return obj;
}

// Hands back the object it was given, so a part can be created, hidden and stored in one
// expression.
GameObject& hidden(GameObject& obj) {
    obj.setActive(false);
    return obj;
}

// Skill effects are drawn over the fighters, on the box they strike with.
constexpr int effectOrder = 5;

// Uses the size and offset of the strike box for the picture, so what the player sees is the area
// that hits. Changing one without the other would break that match.
void effectOver(GameObject& obj, const std::string& effect, const Vec3& size, const Vec3& offset) {
    auto& s = obj.addComponent<SpriteRenderer>();
    s.setSprite(effect);
    s.setBox(size, offset);
    s.setSortingOrder(effectOrder);
}

// A hidden trigger box carrying a damage tag; a skill's box also shows its effect over it.
GameObject& attackBox(GameObject& parent, const std::string& name, const std::string& tag, const Vec3& size,
                      const Vec3& offset, const std::string& effect = "") {
    GameObject& obj = child(parent, name);
    obj.setTag(tag);
    auto& box = obj.addComponent<BoxCollider2D>(size, true);
    box.setOffset(offset);
    if (!effect.empty()) effectOver(obj, effect, size, offset);
    // The object is switched off by itself, not just through its parent, so it stays hidden when
    // the hero's root is activated later.
    return hidden(obj);
}

// A figure drawn posed by the skeleton on its object.
FigureRenderer& figureOf(GameObject& obj, const std::string& art, float height, int order) {
    auto& f = obj.addComponent<FigureRenderer>();
    f.setSprite(art);
    f.setHeight(height);
    f.setSortingOrder(order);
    return f;
}

// How long a clip of the figure lasts, so an attack object lives as long as its clip.
float clipLength(const SkeletonAnimation& skeleton, const std::string& clip, float fallback) {
    // A skeleton without data or without the named clip gives the fallback, so a flurry whose clip
    // is not found still shows for 1.2 seconds.
    if (const SkeletonData* data = skeleton.data())
        if (const SkeletonData::Clip* c = data->find(clip)) return c->length;
    return fallback;
}

// An empty clip name skips the lookup and leaves the source without a clip, as for the hero's
// AudioHit.
AudioSource& audioChild(GameObject& parent, const std::string& name, const std::string& clip, bool loop) {
    GameObject& obj = child(parent, name);
    auto& source = obj.addComponent<AudioSource>();
    if (!clip.empty()) source.setClip(AudioClips::get(clip));
    source.setLoop(loop);
    return source;
}

// A skill's attack object that only carries its flying blast: shown for its clip, the blast alone hits.
GameObject& blastHolder(GameObject& visual, const std::string& name, float showTime, const Vec3& blastSize,
                        const Vec3& blastAt) {
    GameObject& holder = child(visual, name);
    holder.setTag("circle");
    // The timer sits on the holder and the collider on the child. When the timer hides the holder,
    // HeroSkillEffect::onDisable switches the child on again, ready for the next use.
    holder.addComponent<HeroSkillEffect>(showTime);
    GameObject& obj = child(holder, "blast", blastAt);
    obj.setTag("circle");
    obj.addComponent<BoxCollider2D>(blastSize, true);
    // The offset is zero because the child itself already stands at blastAt; adding it here would
    // shift the picture off the box.
    effectOver(obj, "effect/blast", blastSize, Vec3::zero());
    obj.addComponent<FlyingBlast>().wire({&visual.transform()});
    return hidden(holder);
}
} // namespace

// Fills the effect with size displays named from "number0" up, four by default, each hidden until
// it is used. They hang 2.5 above the parent's origin, just over the hero's 2.2 high body box.
ScoreEffect& HeroBuilder::buildScoreEffect(GameObject& parent, const std::string& name, int size) {
    GameObject& obj = child(parent, name, {0.0f, 2.5f, 0.0f});
    auto& effect = obj.addComponent<ScoreEffect>();
    for (int i = 0; i < size; ++i) {
        GameObject& number = child(obj, "number" + std::to_string(i));
        effect.addDisplay(&number.addComponent<NumberDisplay>());
        number.setActive(false);
    }
    return effect;
}

// Works in a fixed order: inactive root, physics and sound, the visual figure with its attack
// objects, then the effects, and last the wiring and activation. New parts belong before
// hero.wire, since that call passes on what parts holds at that moment.
Hero& HeroBuilder::buildHero(GameObject* parent, const Vec3& position, std::shared_ptr<LevelRun> run) {
    GameObject& root = SceneManager::createObject("Hero", parent);
    // Everything in place before the hero's awake reads it.
    root.setActive(false);
    root.setTag("hero");
    root.transform().setLocalPosition(position);

    auto& body = root.addComponent<Rigidbody2D>();
    // Keeps collisions from tipping the upright figure over.
    body.setConstraints(RigidbodyConstraints2D::FreezeRotation);
    auto& bodyBox = root.addComponent<BoxCollider2D>(Vec3{1.0f, 2.2f, 0.0f});
    // A box 2.2 high centred at 1.1 covers y from 0 to 2.2, which puts the root's origin at the
    // feet.
    bodyBox.setOffset({0.0f, 1.1f, 0.0f});
    auto& voice = root.addComponent<AudioSource>();
    root.addComponent<Animator>(
        std::vector<Animator::State>{{"heroIdle", 0.1f, true}, {"heroHit", 0.3f, false}});
    Hero& hero = root.addComponent<Hero>();
    // Attached while the root is inactive, so the hero already has this run when it wakes.
    if (run) hero.attachRun(run);
    Hero::Parts parts;
    parts.audio = &voice;
    parts.hitAudio = &audioChild(root, "AudioHit", "", false);
    parts.impactAudio = &audioChild(root, "AudioImpact", "hero/impact", false);
    parts.audioGame.wire(&audioChild(root, "AudioRun", "hero/run", true));
    parts.audioGame.loadDefaultClips();

    GameObject& visual = child(root, "Visual");
    auto& skeleton = visual.addComponent<SkeletonAnimation>("hero");
    // As tall as its body box, and in front of a foe at the same depth.
    figureOf(visual, "hero", 2.2f, 1);
    auto& anim = visual.addComponent<HeroAnimationsControl>();
    const HeroAnimationsControl::Clips& clips = anim.clips();
    HeroAnimationsControl::Parts figure;
    figure.state = &skeleton;
    figure.hero = &hero;
    parts.animations = &anim;

    // The box is 1.6 wide around x 1.0, so it reaches from 0.2 to 1.8 in front of the figure.
    figure.boxFake = &attackBox(visual, "boxFake", "heroAtt", {1.6f, 1.2f, 0.0f}, {1.0f, 1.0f, 0.0f});
    figure.boxLand = &attackBox(visual, "boxLand", "heroAtt", {3.0f, 1.0f, 0.0f}, {0.0f, 0.3f, 0.0f});
    // The landing strike hides itself after 0.2 seconds. boxFake and boxRotation get no such
    // timer, so the code that shows them must also hide them.
    figure.boxLand->addComponent<HeroSkillEffect>(0.2f);
    figure.boxRotation = &attackBox(visual, "boxRotation", "tornado", {3.2f, 2.2f, 0.0f}, {0.0f, 1.0f, 0.0f},
                                    "effect/tornado");
    anim.wire(figure);

    parts.fakeMultiAttack = &attackBox(visual, "fakeMutilAtt", "mutilSkill", {3.0f, 1.6f, 0.0f},
                                       {1.6f, 1.0f, 0.0f}, "effect/flurry");
    // Ties the strike's lifetime to the length of the skill1 clip, so the box does not outlast the
    // movement.
    parts.fakeMultiAttack->addComponent<HeroSkillEffect>(clipLength(skeleton, clips.skill1, 1.2f));
    parts.fakeSkill3 = &blastHolder(visual, "fakeSkill3", clipLength(skeleton, clips.skill3, 1.5f),
                                    {1.0f, 1.0f, 0.0f}, {1.2f, 1.0f, 0.0f});
    // The energy wave is one long beam in front of the hero.
    parts.fakeWave =
        &attackBox(visual, "fakeWave", "circle", {12.0f, 1.4f, 0.0f}, {6.5f, 1.0f, 0.0f}, "effect/wave");
    // With a width of 12 around x 6.5, the beam covers x from 0.5 to 12.5.
    parts.fakeWave->addComponent<HeroSkillEffect>(clipLength(skeleton, clips.skill2, 1.0f));
    parts.fakeCircle = &blastHolder(visual, "fakeCircle", clipLength(skeleton, clips.skill4, 1.5f),
                                    {1.6f, 1.6f, 0.0f}, {1.2f, 1.0f, 0.0f});

    // Gathers the attack objects in one list for the hero. One added above has to be entered here
    // as well, or code walking attackBoxes will pass it by.
    for (GameObject* box : {figure.boxFake, figure.boxLand, figure.boxRotation, parts.fakeMultiAttack,
                            parts.fakeSkill3, parts.fakeWave, parts.fakeCircle})
        parts.attackBoxes.push_back(&box->transform());

    parts.auraEffect = &hidden(spriteChild(root, "auraEffect", {0.0f, 1.0f, 0.0f}, "effect/aura", 1));
    // Order -1 puts this aura behind the figure, which is drawn at order 1, while the death effect
    // at order 2 comes in front.
    parts.auraEffect2 = &hidden(spriteChild(root, "auraEffect2", {0.0f, 1.0f, 0.0f}, "effect/aura2", -1));
    parts.dieEffect = &hidden(spriteChild(root, "dieEffectPar", {0.0f, 0.5f, 0.0f}, "effect/die", 2));
    parts.hitFlash = &hidden(child(root, "bgHitEffect"));
    root.addComponent<HitFlash>();
    ScoreEffect& white = buildScoreEffect(root, "hitEffect");
    hero.setHitEffects(&white, &buildScoreEffect(root, "oneHitEffect"));
    hero.wire(parts);

    // Waking happens here, after both the run and the parts have been handed over.
    root.setActive(true);
    return hero;
}

// Only the holder is inactive; the figure below it keeps its own active flag. Activating the
// holder is therefore enough to wake the pet and start it.
PetAnimation& HeroBuilder::buildPet(GameObject* parent, std::shared_ptr<LevelRun> run) {
    GameObject& holder = SceneManager::createObject("PetHolder", parent);
    // Hidden before the pet is added, so it reads its damage into the run it is handed.
    holder.setActive(false);
    GameObject& figure = child(holder, "Pet");
    auto& skeleton = figure.addComponent<SkeletonAnimation>("pet");
    figureOf(figure, "pet", 2.0f, 3);
    auto& pet = figure.addComponent<PetAnimation>();
    if (run) pet.attachRun(run);
    PetAnimation::Parts parts;
    parts.skeletonAnimation = &skeleton;
    parts.audioPet = &audioChild(figure, "AudioPet", "pet/call", false);
    parts.audioLaser = &audioChild(figure, "AudioLaser", "pet/laser", true);
    parts.effect = &hidden(spriteChild(figure, "effect", Vec3::zero(), "pet/effect", 2));
    // The beam reaches from the pet down past the ground.
    parts.boxFake =
        &attackBox(figure, "boxFake", "Pet", {2.0f, 6.0f, 0.0f}, {0.0f, -2.0f, 0.0f}, "effect/pet-beam");
    // Both beams start hidden, and PetAnimation::sweep shows the one that matches the direction of
    // flight.
    parts.beamRight = &hidden(spriteChild(figure, "bem", {0.0f, -2.0f, 0.0f}, "pet/beam", 2));
    parts.beamLeft = &hidden(spriteChild(figure, "bem1", {0.0f, -2.0f, 0.0f}, "pet/beam", 2));
    pet.wire(parts);
    return pet;
}

// Lays a dark radial fill and a time text over the whole button, then gives both to the countdown
// together with its length.
ButtonTimeCountDown& HeroBuilder::addCoolDown(Button& button, float time) {
    GameObject& obj = button.gameObject();
    Image& fill = UIBuilder::image(obj, "CoolDown", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    fill.setFillMethod(Image::FillMethod::Radial360);
    // Zero leaves the button uncovered, so the skill looks ready from the start.
    fill.setFillAmount(0.0f);
    // Without this the stretched fill would catch the taps meant for the button beneath it.
    fill.setRaycastTarget(false);
    Text& txt = UIBuilder::text(obj, "Time", RectTransformData::stretch(), "", 28);
    auto& count = obj.addComponent<ButtonTimeCountDown>();
    count.wire({time, &fill, &txt});
    return count;
}
