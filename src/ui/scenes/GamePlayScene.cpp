/*
 * Builds the level scene in one pass: the controller, the arena with its camera and scenery, hero,
 * pet and pickups, the on-screen controls, and the popups on canvases above them. GameManager is
 * created before these because several builders take its run, controls or skill bar. The helpers
 * add objects and leave pointers to many of them in one GameManager::Parts, which gm.wire hands to
 * the controller once the loading cover is made. The order of the layers vector matters too: the
 * tutorial picks its controls out of it by index.
 */
#include "ui/scenes/GamePlayScene.h"

#include <string>
#include <vector>

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Backdrop.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/Sparks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIBuilder.h"
#include "play/enemies/BossInfo.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/hero/Hero.h"
#include "play/hero/HeroBuilder.h"
#include "play/level/BackgroundControl.h"
#include "play/level/BonusIconControl.h"
#include "play/level/BoxGameStart.h"
#include "play/level/GameManager.h"
#include "play/level/MoveController.h"
#include "play/level/Timer.h"
#include "play/level/TouchHold.h"
#include "play/pickups/ItemsDrop.h"
#include "play/pickups/ListCoins.h"
#include "play/pickups/MaterialItems.h"
#include "play/pickups/RubyEat.h"
#include "play/tutorial/TutorialGamePlay.h"
#include "play/world/CameraFollow.h"
#include "ui/ads/AdOverlay.h"
#include "ui/hud/GamePausePopup.h"
#include "ui/hud/GoSign.h"
#include "ui/hud/PopupInfo.h"
#include "ui/hud/TouchControls.h"
#include "ui/hud/UIHeroInfo.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/result/GameResult.h"
#include "ui/result/SpecialGift.h"
#include "ui/scenes/LevelEscape.h"
#include "ui/shop/InLevelShop.h"
#include "ui/widgets/VolumeSliders.h"

namespace {

// Layout of the arena: three sections side by side, each between two doors. Figures stand, and the
// hero's body rests, on the floor's top.
constexpr float groundY = -0.3f;
constexpr float heroStartX = 0.0f;
constexpr float firstTriggerX = 5.0f;
// Limits given to the camera at the start. Its x begins at heroStartX + firstZoneLeft = 2, right
// on the left limit.
constexpr float firstZoneLeft = 2.0f;
constexpr float firstZoneRight = 14.5f;
// Section i lies between entries i and i + 1, so three sections need four entries. They are 28
// apart, and the section centres come out at 8.5, 36.5 and 64.5.
constexpr float sectionDoors[] = {-5.5f, 22.5f, 50.5f, 78.5f};

// The skill buttons in the level controller's order: spin, punch flurry, beam, pet, power-up.
const char* const skillNames[] = {"btnSkillSpin", "btnSkillPunch", "btnSkillBeam", "btnSkillPet",
                                  "btnPowerUp"};
// Runs parallel to skillNames, skillPlaces and HeroBuilder::skillCoolDowns: one index picks the
// same skill in each. Index 2, for instance, is btnSkillBeam with skill/fast-shoot at 1020, 455.
// Inserting or swapping an entry means changing all of them, and the click listeners as well.
const char* const skillSprites[] = {"skill/tornado", "skill/fast-punch", "skill/fast-shoot", "skill/summon",
                                    "skill/power-up"};
// Canvas positions of the skill buttons, an arc above the attack button.
constexpr Vec2 skillPlaces[] = {{880, 650}, {915, 530}, {1020, 455}, {1140, 420}, {1225, 500}};

// An empty sprite gives a bare object without a renderer, and order is then ignored. The position
// is local, so under a parent away from the origin it is an offset.
GameObject& worldObject(const std::string& name, GameObject* parent, Vec3 position,
                        const std::string& sprite = "", int order = 0) {
    GameObject& obj = SceneManager::createObject(name, parent);
    obj.transform().setLocalPosition(position);
    if (!sprite.empty()) {
        auto& s = obj.addComponent<SpriteRenderer>();
        s.setSprite(sprite);
        s.setSortingOrder(order);
    }
    return obj;
}

// Starts inactive unless the caller says otherwise; a box that has to react from the start must
// pass active = true.
GameObject& trigger(const std::string& name, GameObject* parent, const std::string& tag, Vec3 size,
                    Vec3 position = Vec3::zero(), bool active = false) {
    GameObject& obj = SceneManager::createObject(name, parent);
    obj.setTag(tag);
    obj.transform().setLocalPosition(position);
    obj.addComponent<BoxCollider2D>(size, true);
    obj.setActive(active);
    return obj;
}

void hide(GameObject& obj) {
    obj.setActive(false);
}

AudioSource& source(GameObject& obj, const std::string& clip = "", bool loop = false) {
    auto& a = obj.addComponent<AudioSource>();
    if (!clip.empty()) a.setClip(AudioClips::get(clip));
    a.setLoop(loop);
    return a;
}

// What buildArena made and the controller or camera still needs. The pointers own nothing; the
// objects are created through SceneManager.
struct World {
    GameObject* doorLeft = nullptr;
    GameObject* doorRight = nullptr;
    GameObject* boxGameStart = nullptr;
    GameObject* layerBG2 = nullptr;
    CameraFollow* cam = nullptr;
    Animator* camAnimator = nullptr;
};

World buildArena() {
    World w;
    GameObject& arena = SceneManager::createObject("Arena");
    for (int i = 0; i < 3; ++i) {
        GameObject& section = worldObject("Section" + std::to_string(i + 1), &arena,
                                          {(sectionDoors[i] + sectionDoors[i + 1]) / 2.0f, 0.0f, 0.0f});
        worldObject("Ground", &section, {0.0f, groundY - 0.5f, 0.0f}, "arena/ground", -10);
    }
    // One floor under the whole strip: coins and bodies rest on it.
    GameObject& floor = worldObject("Floor", &arena, {36.5f, groundY - 0.5f, 0.0f});
    floor.setTag("platform");
    // The centre's y is -0.8 and half the height 0.5, so the top lies at groundY. Around x = 36.5
    // the floor reaches from -23.5 to 96.5, 18 units past the outer door positions on either side.
    floor.addComponent<BoxCollider2D>(Vec3{120.0f, 1.0f, 1.0f}, false);
    auto& ground = floor.addComponent<SpriteRenderer>();
    ground.setSprite("world/floor");
    ground.setBox({120.0f, 1.0f, 0.0f});
    // Below the -30 of the far scenery, so this has the lowest order of all the arena's sprites.
    ground.setSortingOrder(-100);

    // There is one pair of doors, placed at the ends of the first section. Both start hidden, and
    // the controller gets their pointers.
    w.doorLeft = &worldObject("doorLeft", &arena, {sectionDoors[0], 0.0f, 0.0f}, "arena/door", -5);
    w.doorRight = &worldObject("doorRight", &arena, {sectionDoors[1], 0.0f, 0.0f}, "arena/door", -5);
    hide(*w.doorLeft);
    hide(*w.doorRight);

    GameObject& box = trigger(BoxGameStart::objectName, &arena, "Untagged", {1.0f, 6.0f, 1.0f},
                              {firstTriggerX, 0.0f, 0.0f}, true);
    box.addComponent<BoxGameStart>();
    w.boxGameStart = &box;

    GameObject& camera = worldObject("Main Camera", nullptr, {heroStartX + firstZoneLeft, 2.0f, -10.0f});
    w.cam = &camera.addComponent<CameraFollow>();
    w.cam->setZoneLeft(firstZoneLeft);
    w.cam->setZoneRight(firstZoneRight);
    camera.addComponent<RenderCamera>();
    // The idle state loops; each shake runs once with the name and length CameraFollow lists, so a
    // shake added there gets its state here as well.
    std::vector<Animator::State> shakes = {{"cameraIdle", 0.1f, true}};
    for (const CameraFollow::Shake& s : CameraFollow::shakes())
        shakes.push_back({s.state, s.seconds, false});
    w.camAnimator = &camera.addComponent<Animator>(shakes);

    // Far layer drags behind the camera; the near scenery stands still.
    GameObject& backgrounds = SceneManager::createObject("Backgrounds");
    auto& control = backgrounds.addComponent<BackgroundControl>();
    BackgroundControl::Parts scenery;
    scenery.backdrop = &backgrounds.addComponent<Backdrop>();
    GameObject& far = worldObject("layerBG2", &backgrounds, {0.0f, 3.0f, 10.0f});
    w.layerBG2 = &far;
    CameraFollow::Parts view;
    view.layerBG2 = &far;
    w.cam->wire(view);
    for (int map = 1; map <= 2; ++map) {
        const std::string m = std::to_string(map);
        // Far art hangs under the layer that the camera was given and moves with it; near art is
        // placed once at 36.5, the middle of the strip. All four pictures start hidden, sorted
        // into one list per map for BackgroundControl.
        GameObject& farArt = worldObject("bg" + m + "_far", &far, Vec3::zero(), "bg/map" + m + "-far", -30);
        GameObject& nearArt =
            worldObject("bg" + m + "_near", &backgrounds, {36.5f, 1.0f, 5.0f}, "bg/map" + m + "-near", -20);
        auto& list = map == 1 ? scenery.bg1 : scenery.bg2;
        list.push_back(&farArt);
        list.push_back(&nearArt);
        hide(farArt);
        hide(nearArt);
    }
    control.wire(scenery);
    return w;
}

// The pickups are made up front in fixed numbers and tied to the controller's run. This has to
// happen before gm.wire, since the pointers reach the controller through wiring.
void buildPickups(GameManager& gm, GameManager::Parts& wiring) {
    GameObject& pickups = SceneManager::createObject("Pickups");
    ListCoins::build(&pickups, 40).attachRun(gm.shareRun());
    for (int i = 0; i < 5; ++i)
        wiring._rubies.push_back(&RubyEat::build(&pickups));
    for (int i = 0; i < 2; ++i)
        wiring._itemsDrop.push_back(&ItemsDrop::build(&pickups));
    for (int i = 0; i < 6; ++i)
        wiring._materials.push_back(&MaterialItems::build(&pickups));
    for (RubyEat* ruby : wiring._rubies)
        ruby->attachRun(gm.shareRun());
    for (ItemsDrop* drop : wiring._itemsDrop)
        drop->attachRun(gm.shareRun());
    for (MaterialItems* material : wiring._materials)
        material->attachRun(gm.shareRun());
}

// A control whose layer the tutorial lifts above its dimming panel.
Canvas& liftable(GameObject& obj) {
    // Overriding lets the control sort by its own order instead of the level canvas's, so it can
    // be raised by changing that order alone.
    auto& c = obj.addComponent<Canvas>(TutorialGamePlay::restingOrder);
    c.setOverrideSorting(true);
    return c;
}

// index must be 0 to 4, the range of the tables. The cool-down goes on the button's own object, so
// the result also leads back to the Button, which the click listeners fetch with getComponent.
ButtonTimeCountDown& skillButton(GameObject& hud, int index) {
    const Vec2 at = skillPlaces[index];
    Button& btn = UIBuilder::button(hud, skillNames[index], RectTransformData::centeredAt(at.x, at.y, 96, 96),
                                    skillSprites[index]);
    return HeroBuilder::addCoolDown(btn, HeroBuilder::skillCoolDowns[static_cast<std::size_t>(index)]);
}

Text& labelText(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect,
                const std::string& content, int size = 22,
                Text::Alignment align = Text::Alignment::MiddleCenter) {
    return UIBuilder::text(parent, name, rect, content, size, Color::white(), align);
}

Timer& buildClock(GameObject& hud, GameManager& gm) {
    Text& clock = labelText(hud, "txtTime", RectTransformData::centeredAt(640, 38, 180, 52), "3: 0", 40);
    auto& timer = clock.gameObject().addComponent<Timer>();
    Timer::Parts parts;
    parts.txtTime = &clock;
    parts._gamemanager = &gm;
    parts.lengthTime = Color::white();
    parts.shortTime = Color::red();
    parts._animator =
        &clock.gameObject().addComponent<Animator>(std::vector<Animator::State>{{"blink", 0.5f, true}});
    // The blink stays off until something enables it, and the warning is hidden too, so the level
    // opens with a still clock.
    parts._animator->setEnabled(false);
    Image& warning =
        UIBuilder::image(hud, "timeOut", RectTransformData::centeredAt(640, 150, 240, 44), "ui/time-out");
    hide(warning.gameObject());
    parts.timeOut = &warning.gameObject();
    timer.wire(parts);
    return timer;
}

// Appends three layers in a fixed order: joystick, attack, jump. The skill buttons follow as 3 to
// 7. Attack and jump are later looked up by object name for TouchControls, so renaming them here
// breaks that lookup.
void buildControls(GameObject& hud, GameManager& gm, GameManager::Parts& wiring,
                   std::vector<Canvas*>& layers) {
    RectTransform& control =
        UIBuilder::panel(hud, "btnControl", RectTransformData::centeredAt(190, 600, 340, 200));
    wiring.btnControl = &control.gameObject();
    layers.push_back(&liftable(control.gameObject()));
    // Base and knob let touches through, so that these reach the two invisible areas.
    UIBuilder::image(control, "joystickBase", RectTransformData::centered(200, 200), "ui/joystick-base")
        .setRaycastTarget(false);
    Image& knob =
        UIBuilder::image(control, "circle", RectTransformData::centered(90, 90), "ui/joystick-knob");
    knob.setRaycastTarget(false);
    for (bool left : {true, false}) {
        // The areas span 0 to 170 and 170 to 340 of the 340 wide panel: they meet in the middle
        // without gap or overlap. The clear colour hides them, but they remain touch targets.
        Image& area = UIBuilder::image(control, left ? "moveLeft" : "moveRight",
                                       RectTransformData::centeredAt(left ? 85 : 255, 100, 170, 200), "",
                                       Color::clear());
        auto& mc = area.gameObject().addComponent<MoveController>();
        MoveController::Parts parts;
        parts.controls = &gm.controls();
        parts.isButtonLeft = left;
        parts.circleSprite = &knob.gameObject();
        mc.wire(parts);
    }

    Image& attack = UIBuilder::image(hud, "btnAttack", RectTransformData::centeredAt(1165, 610, 140, 140),
                                     "ui/btn-attack");
    auto& hold = attack.gameObject().addComponent<TouchHold>();
    // Press and release are passed on separately, so the controller can tell a held attack from a
    // tap.
    hold.wire({[&gm] { gm.controls().attackDown(); }, [&gm] { gm.controls().attackUp(); }});
    layers.push_back(&liftable(attack.gameObject()));

    Image& jump =
        UIBuilder::image(hud, "btnJump", RectTransformData::centeredAt(1025, 655, 104, 104), "ui/btn-jump");
    auto& jumpHold = jump.gameObject().addComponent<TouchHold>();
    jumpHold.wire({[&gm] { gm.controls().jump(); }, [&gm] { gm.controls().jumpUp(); }});
    layers.push_back(&liftable(jump.gameObject()));
}

// Reads wiring.bgAudio, so the music source must be in wiring by the time of the call, though
// other parts may still be missing. Returns the root hidden; the caller puts its address into
// wiring.
GameObject& buildPausePopup(GameObject& canvas, GameManager& gm, const GameManager::Parts& wiring) {
    RectTransform& root = UIBuilder::panel(canvas, "popupGamePause", RectTransformData::stretch());
    UIBuilder::image(root, "dim", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(root, "panel", RectTransformData::centered(520, 380));
    UIBuilder::image(panel, "frame", RectTransformData::stretch(), "ui/popup");
    labelText(panel, "title", RectTransformData::centeredAt(260, 40, 400, 50), "PAUSE", 36);
    auto& popup = root.gameObject().addComponent<GamePausePopup>();
    popup.followLevel(&gm, wiring.bgAudio);
    GamePausePopup::Parts parts;
    // Open and close run on real time: the game stands still while the popup is up.
    parts.animator = &root.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"open", 0.3f, false}, {"close", 0.3f, false}});
    parts.animator->setUnscaledTime(true);

    labelText(panel, "txtSound", RectTransformData::centeredAt(90, 120, 140, 40), "Sound");
    Slider& sound = UIBuilder::slider(panel, "sliderSound", RectTransformData::centeredAt(320, 120, 280, 28),
                                      0, 1, AudioSettings::sound());
    labelText(panel, "txtMusic", RectTransformData::centeredAt(90, 190, 140, 40), "Music");
    Slider& music = UIBuilder::slider(panel, "sliderMusic", RectTransformData::centeredAt(320, 190, 280, 28),
                                      0, 1, AudioSettings::music());
    root.gameObject().addComponent<VolumeSliders>().wire({.sound = &sound, .music = &music},
                                                         VolumeSliders::Storing::EachMove);

    Button& resume = UIBuilder::button(panel, "btnResume", RectTransformData::centeredAt(150, 300, 190, 64),
                                       "ui/button", "Resume");
    resume.onClick.addListener([&popup] { popup.btnResume(); });
    EscapeCloser::mark(resume);
    popup.wire(parts);
    Button& home = UIBuilder::button(panel, "btnHome", RectTransformData::centeredAt(370, 300, 190, 64),
                                     "ui/button", "Home");
    // Resume goes through the popup, Home straight to the controller. Only Resume is marked for
    // Escape, so that key does not leave the level from here.
    home.onClick.addListener([&gm] { gm.loadSceneHome(); });
    hide(root.gameObject());
    return root.gameObject();
}

void buildBonusIcons(GameObject& hud) {
    RectTransform& row =
        UIBuilder::panel(hud, "bonusIcons", RectTransformData::centeredAt(250, 130, 460, 40));
    auto& icons = row.gameObject().addComponent<BonusIconControl>();
    BonusIconControl::Parts parts;
    struct Slot {
        GameObject** field;
        const char* name;
    };
    // Each slot ties a field of parts to the name that serves both as object name and as sprite
    // under bonus/. The field pointers aim at the local parts, so wire must come after the loop
    // has filled them.
    const Slot slots[] = {{&parts.exp, "exp"},     {&parts.speedDown, "speedDown"},
                          {&parts.hp, "hp"},       {&parts.def, "def"},
                          {&parts.att, "att"},     {&parts.speedUp, "speedUp"},
                          {&parts.coin, "coin"},   {&parts.timeUp, "timeUp"},
                          {&parts.toxic, "toxic"}, {&parts.mar, "mar"}};
    float x = 20.0f;
    for (const Slot& s : slots) {
        Image& icon = UIBuilder::image(row, s.name, RectTransformData::centeredAt(x, 20, 38, 38),
                                       std::string("bonus/") + s.name);
        icon.setRaycastTarget(false);
        *s.field = &icon.gameObject();
        hide(icon.gameObject());
        // Icons 38 wide at every 44 units leave gaps of 6. The tenth has its centre at 20 + 9 * 44
        // = 416 and ends at 435, inside the 460 wide row; an eleventh would end at 479.
        x += 44.0f;
    }
    icons.wire(parts);
}

void buildBossBar(GameObject& hud, GameManager::Parts& wiring) {
    RectTransform& bar = UIBuilder::panel(hud, "BossInfo", RectTransformData::centeredAt(640, 100, 460, 52));
    auto& info = bar.gameObject().addComponent<BossInfo>();
    BossInfo::Parts pieces;
    pieces.avatar =
        &UIBuilder::image(bar, "avatar", RectTransformData::centeredAt(26, 26, 52, 52), "boss/avatar");
    UIBuilder::image(bar, "hpBack", RectTransformData::centeredAt(255, 34, 390, 20), "",
                     Color{0.2f, 0.2f, 0.2f, 1});
    // Same rectangle as hpBack and added after it, so the dark back shows wherever the fill is
    // shortened.
    pieces.hpFill = &UIBuilder::image(bar, "HP_fill", RectTransformData::centeredAt(255, 34, 390, 20), "",
                                      Color{0.8f, 0.1f, 0.6f, 1});
    pieces.txtName = &labelText(bar, "txtName", RectTransformData::centeredAt(255, 10, 390, 20), "", 18);
    info.wire(pieces);
    wiring.BossInfoObj = &bar.gameObject();
    hide(bar.gameObject());

    // The turn map sits where the boss bar appears; a boss entering swaps them.
    RectTransform& map = UIBuilder::panel(hud, "mapTurn", RectTransformData::centeredAt(640, 100, 320, 30));
    UIBuilder::image(map, "track", RectTransformData::stretch(0, 12, 0, 12), "ui/turn-track");
    // The stops fall at x = 20, 113, 206 and 299, the last ending at 310 of 320. The marker starts
    // on the first.
    for (int i = 0; i < 4; ++i)
        UIBuilder::image(map, "stop" + std::to_string(i + 1),
                         RectTransformData::centeredAt(20 + i * 93.0f, 15, 22, 22), "ui/turn-stop");
    Image& marker = UIBuilder::image(map, "pointAnimator", RectTransformData::centeredAt(20, 15, 30, 30),
                                     "ui/turn-marker");
    // point0 is a short looping state; point1 to point4 each play once over half a second.
    wiring.pointAnimator =
        &marker.gameObject().addComponent<Animator>(std::vector<Animator::State>{{"point0", 0.1f, true},
                                                                                 {"point1", 0.5f, false},
                                                                                 {"point2", 0.5f, false},
                                                                                 {"point3", 0.5f, false},
                                                                                 {"point4", 0.5f, false}});
    wiring.mapTurnObj = &map.gameObject();
}

} // namespace

void buildGamePlayScene(Scene&) {
    // Physics, the enemy pool and the ad objects come before the first level object, so they are
    // there when something of the level asks for them.
    Physics2D::install();
    EnemiesPooling::ensure();
    AdsController::build();
    AdsManager::build();
    AdOverlay::build();

    // The controller first: it registers itself before anything else of the scene wakes.
    GameObject& gmObj = SceneManager::createObject("GameManager");
    GameManager& gm = gmObj.addComponent<GameManager>();
    GameManager::Parts wiring;
    // Three sources: this one without a clip, one for clicks and a looping one for the music, so
    // that a change of clip or volume on one leaves the others alone.
    wiring._audio = &source(gmObj);
    wiring.ui_start = AudioClips::get("ui/start");
    GameObject& click = SceneManager::createObject("audioClick", &gmObj);
    wiring._audioClick = &source(click, "ui/click");
    GameObject& music = SceneManager::createObject("bgAudio", &gmObj);
    wiring.bgAudio = &source(music, "music/turn1", true);
    wiring._audioBgTurn1 = AudioClips::get("music/turn1");
    wiring._audioBgTurn2 = AudioClips::get("music/turn2");
    wiring._audioBgTurn3 = AudioClips::get("music/turn3");
    wiring._audioBossComing = AudioClips::get("music/boss");
    wiring._audioBgHeroDyingOut = AudioClips::get("music/dying-out");

    World world = buildArena();
    wiring.doorLeft = world.doorLeft;
    wiring.doorRight = world.doorRight;
    wiring.boxGameStart = world.boxGameStart;
    wiring.cam = world.cam;
    wiring._animatorCamera = world.camAnimator;

    Hero& hero = HeroBuilder::buildHero(nullptr, {heroStartX, groundY, 0.0f}, gm.shareRun());
    wiring.hero = &hero;
    // The parts are read back first, so layerBG2, wired in buildArena before there was a hero, is
    // passed on again together with the target.
    CameraFollow::Parts view = world.cam->parts();
    view.target = &hero.transform();
    world.cam->wire(view);
    // Filled in two steps: the pet here, the five cool-downs when their buttons are made. bar.wire
    // waits for both.
    SkillBar::Parts skillParts;
    skillParts._petAnim = &HeroBuilder::buildPet(nullptr, gm.shareRun());
    buildPickups(gm, wiring);
    SceneManager::createObject("Sparks").addComponent<Sparks>();

    // The level screen.
    Canvas& hudCanvas = UIBuilder::canvas("GameCanvas", 0);
    GameObject& hud = hudCanvas.gameObject();
    hud.addComponent<LevelEscape>(&gm);
    std::vector<Canvas*> layers;
    UIHeroInfo::build(hud);
    buildClock(hud, gm);
    buildBonusIcons(hud);
    buildBossBar(hud, wiring);
    Image& warning = UIBuilder::image(hud, "warningBoss", RectTransformData::centeredAt(640, 300, 560, 130),
                                      "ui/warning-boss");
    wiring.warningBoss = &warning.gameObject();
    hide(warning.gameObject());
    // Points the way on at the right edge whenever a turn is there to be started.
    // The hand is the "GO" sign's place; it draws nothing itself, the sign shows the way.
    Image& hand =
        UIBuilder::image(hud, "hand", RectTransformData::centeredAt(1150, 300, 220, 70), "", Color::clear());
    hand.setRaycastTarget(false);
    wiring.hand = &hand.gameObject();
    hide(hand.gameObject());
    GoSign::build(hud);
    buildControls(hud, gm, wiring, layers);
    for (int i = 0; i < 5; ++i) {
        ButtonTimeCountDown& cd = skillButton(hud, i);
        skillParts.btnTimeCountDowns[i] = &cd;
        layers.push_back(&liftable(cd.gameObject()));
    }
    TouchControls::Parts touchParts;
    // Relies on buildControls having run: it sets wiring.btnControl and creates the two names
    // looked up here.
    touchParts.controls = {wiring.btnControl, &hud.transform().find("btnAttack")->gameObject(),
                           &hud.transform().find("btnJump")->gameObject()};
    for (int i = 0; i < 5; ++i)
        TouchControls::addHint(*skillParts.btnTimeCountDowns[i], i, touchParts);
    // Last use of touchParts: its contents are moved out, so the hints have to be added before.
    hud.addComponent<TouchControls>().wire(std::move(touchParts));
    SkillBar& bar = gm.skillBar();
    bar.wire(skillParts);
    // The index decides which skill a button fires, and the bar's method names do not all match
    // the buttons: btnSkillSpin calls skillSingle and btnSkillPunch calls skillUpgrade.
    skillParts.btnTimeCountDowns[0]->gameObject().getComponent<Button>()->onClick.addListener(
        [&bar] { bar.skillSingle(); });
    skillParts.btnTimeCountDowns[1]->gameObject().getComponent<Button>()->onClick.addListener(
        [&bar] { bar.skillUpgrade(); });
    skillParts.btnTimeCountDowns[2]->gameObject().getComponent<Button>()->onClick.addListener(
        [&bar] { bar.skillBeam(); });
    skillParts.btnTimeCountDowns[3]->gameObject().getComponent<Button>()->onClick.addListener(
        [&bar] { bar.callPetSupport(); });
    skillParts.btnTimeCountDowns[4]->gameObject().getComponent<Button>()->onClick.addListener(
        [&bar] { bar.powerUp(); });

    Button& pause =
        UIBuilder::button(hud, "btnPause", RectTransformData::centeredAt(1235, 42, 66, 66), "ui/btn-pause");
    pause.onClick.addListener([&gm] { gm.openPopupGamePause(); });
    // The special gift is offered by the result; in the level its button tells how to get it.
    UIBuilder::button(hud, "btnSpecialGift", RectTransformData::centeredAt(1155, 42, 66, 66), "ui/btn-gift")
        .onClick.addListener([] { SpecialGift::showHint(); });

    // Popups above the level screen.
    Canvas& tutorialCanvas = UIBuilder::canvas("TutorialCanvas", 5);
    GameObject& tutorial = TutorialGamePlay::build(tutorialCanvas.transform());
    if (auto* overlay = tutorial.getComponentInChildren<TutorialGamePlay>(true)) {
        // Takes the parts build has set, adds the controls and wires the whole again, so nothing
        // set by build is lost. The indexes follow the order of the push_back calls; another
        // control put in front would shift every one, and the tutorial would lift the wrong
        // button.
        TutorialGamePlay::Parts parts = overlay->parts();
        parts.joystick = layers[0];
        parts.btnAtt = layers[1];
        parts.btnJump = layers[2];
        parts.btnSkill1 = layers[3];
        parts.btnSkill2 = layers[4];
        parts.btnSkill3 = layers[5];
        parts.btnDragon = layers[6];
        parts.btnPowerUp = layers[7];
        overlay->wire(parts);
    }
    wiring.tutorialGroup = &tutorial;
    // A page turns by Escape as by a tap.
    if (Transform* tap = tutorial.transform().find("Tap"))
        if (Button* b = tap->gameObject().getComponent<Button>()) EscapeCloser::mark(*b);

    // Canvas orders fix what covers what: level screen 0, tutorial 5, result 20, popups 30,
    // developer panel 40, loading cover 50, messages 60. A new canvas needs a number that fits
    // between, such as one above 30 to cover the pause popup.
    Canvas& resultCanvas = UIBuilder::canvas("ResultCanvas", 20);
    GameResult::build(resultCanvas.transform());

    Canvas& popupCanvas = UIBuilder::canvas("PopupCanvas", 30);
    wiring.popupGamePause = &buildPausePopup(popupCanvas.gameObject(), gm, wiring);
    RectTransform& shop = UIBuilder::panel(popupCanvas, "shop", RectTransformData::stretch());
    UIBuilder::image(shop, "dim", RectTransformData::stretch(), "", Color{0, 0, 0, 0.7f});
    labelText(shop, "title", RectTransformData::centered(600, 60, {0, -120}), "SHOP", 40);
    Button& closeShop = UIBuilder::button(shop, "btnClose", RectTransformData::centered(200, 60, {0, 150}),
                                          "ui/button", "Close");
    // A plain pointer is enough for the listener, since the close button sits under the shop and
    // goes with it.
    GameObject* shopObj = &shop.gameObject();
    closeShop.onClick.addListener([shopObj] { shopObj->setActive(false); });
    EscapeCloser::mark(closeShop);
    wiring.shop = shopObj;
    InLevelShop::fill(shop);
    hide(*shopObj);

    // The developer panel loads any level without locks or energy: not for players.
    if (Engine::developerAids()) {
        Canvas& devCanvas = UIBuilder::canvas("DeveloperCanvas", 40);
        PopupInfo::build(devCanvas.gameObject());
        PopupInfo::buildOpenButton(hud);
    }

    // The loading cover stays up through the opening and comes back when the level is left.
    Canvas& loadCanvas = UIBuilder::canvas("LoadingCanvas", 50);
    RectTransform& cover = UIBuilder::panel(loadCanvas, "loadFake", RectTransformData::stretch());
    UIBuilder::image(cover, "background", RectTransformData::stretch(), "ui/loading", Color::black());
    UIBuilder::image(cover, "barBack", RectTransformData::centeredAt(640, 620, 600, 22), "", Color::grey());
    // Lies exactly over barBack. The fill of 0 agrees with the text Loading 0%, and the cover,
    // unlike the pause popup and the shop, is left visible so that it hides the level at first.
    wiring.loadingBar = &UIBuilder::image(
        cover, "loadingBar", RectTransformData::centeredAt(640, 620, 600, 22), "", Color::yellow());
    wiring.loadingBar->setFillAmount(0.0f);
    wiring.loadingStatus =
        &labelText(cover, "loadingStatus", RectTransformData::centeredAt(640, 660, 400, 36), "Loading 0%");
    wiring.tipLoading = &labelText(cover, "tipLoading", RectTransformData::centeredAt(640, 560, 900, 36),
                                   "Tip: hold the attack button to chain the whole combo.", 20)
                             .gameObject();
    hide(*wiring.tipLoading);
    wiring.loadFake = &cover.gameObject();
    // wiring is a local, filled from the top of this function down to the loading cover; a pointer
    // set after this call would not reach the controller.
    gm.wire(wiring);

    // Sorted above the loading cover, so a message can be read even while that is up.
    Canvas& messageCanvas = UIBuilder::canvas("MessageCanvas", 60);
    NotificationPopup::build(messageCanvas.transform());
}
