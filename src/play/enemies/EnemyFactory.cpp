/*
 * Turns a kind's JSON file into a wired enemy object. The path runs from cached file text through
 * strict member checks to a root object with its hurt box, figure, animation, hit boxes and
 * effects, after which the class named in the file picks its own parts. Class, figure, clips and
 * distances are checked before anything is created, and an error after that destroys the
 * half-built root. Creation and validation share this one build, so a kind that validates has gone
 * through the same steps as a real enemy. The parse cache and the record of proved kinds are
 * process-wide, each behind its own mutex.
 */
#include "play/enemies/EnemyFactory.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/HealthBar.h"
#include "platform/render/HitFlash.h"
#include "play/enemies/Automaton.h"
#include "play/enemies/BoxTriggerEvent.h"
#include "play/enemies/Brute.h"
#include "play/enemies/ChaosBoss.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/Enemy.h"
#include "play/enemies/EnemyParts.h"
#include "play/enemies/Mutant.h"
#include "play/enemies/ShieldMan.h"
#include "play/enemies/ShieldManBoss.h"
#include "play/enemies/ShieldManBox.h"
#include "play/enemies/SpearKnight.h"
#include "play/enemies/SwampBeast.h"
#include "play/enemies/Tyrant.h"
#include "play/enemies/Warlord.h"
#include "play/world/NumberDisplay.h"
#include "play/world/ScoreEffect.h"

namespace {
using Json = nlohmann::ordered_json;

// An enemy's file parsed once for every enemy of its kind: a level makes its pool from the same few
// kinds. The text is read each time and compared, so a file changed on disk is parsed again.
std::shared_ptr<const Json> contentOf(const std::string& name) {
    // Content is shared, so a caller still building from it keeps it alive when a changed file
    // replaces the entry.
    struct Parsed {
        std::string text;
        std::shared_ptr<const Json> content;
    };
    static std::mutex guard;
    static std::unordered_map<std::string, Parsed> parsed;
    std::string text = Resources::loadText(name);
    const std::string path = Resources::pathOf(name).string();
    const std::lock_guard<std::mutex> lock(guard);
    // This inserts an empty entry for a new path. If the parse below fails, content stays null or
    // text stays old, so the next call parses again instead of returning something stale.
    Parsed& known = parsed[path];
    if (!known.content || known.text != text) {
        // With exceptions switched off the parser returns a discarded value, which becomes a
        // ContentError that names the file.
        auto content = Json::parse(text, nullptr, false);
        if (content.is_discarded()) throw ContentError(path + ": not valid JSON");
        known.content = std::make_shared<const Json>(std::move(content));
        known.text = std::move(text);
    }
    // Unchanged text gives back the very same pointer; validate relies on that to tell by address
    // whether a kind has changed.
    return known.content;
}

// T must derive from Enemy, since the component just added is returned as an Enemy reference.
template <class T> EnemyFactory::ClassBuilder builderOf() {
    return [](GameObject& root) -> Enemy& { return root.addComponent<T>(); };
}

// Strict readers: what is wrong is named by file and member.
class KindReader {
  public:
    // Only a reference to the content is kept, so the caller must hold the parsed document for as
    // long as the reader is used.
    KindReader(std::string path, const Json& content) : path_(std::move(path)), c_(content) {}

    [[noreturn]] void fail(const std::string& member, const std::string& what) const {
        throw ContentError(path_ + ": member " + member + " " + what);
    }
    // Returns a pointer into the document, or null when the member is absent. A member written as
    // JSON null is present, so the readers below reject it as a wrong type rather than using the
    // fallback.
    const Json* find(const Json& in, const std::string& name) const {
        auto it = in.find(name);
        return it == in.end() ? nullptr : &*it;
    }
    // The required flag covers absence only: an empty string that is present passes.
    std::string text(const std::string& name, bool required, const std::string& fallback = {}) const {
        const Json* v = find(c_, name);
        if (!v) {
            if (required) fail(name, "is missing");
            return fallback;
        }
        if (!v->is_string()) fail(name, "has the wrong type");
        return v->get<std::string>();
    }
    // Takes the short name for the lookup and the full dotted name for the error, so a nested
    // member such as attEffect.delay is reported by its whole path.
    float number(const Json& in, const std::string& name, const std::string& where, bool required,
                 float fallback = 0.0f) const {
        const Json* v = find(in, name);
        if (!v) {
            if (required) fail(where, "is missing");
            return fallback;
        }
        if (!v->is_number()) fail(where, "has the wrong type");
        return v->get<float>();
    }
    float number(const std::string& name, bool required, float fallback = 0.0f) const {
        return number(c_, name, name, required, fallback);
    }
    bool flag(const Json& in, const std::string& name, const std::string& where) const {
        const Json* v = find(in, name);
        if (!v) return false;
        if (!v->is_boolean()) fail(where, "has the wrong type");
        return v->get<bool>();
    }
    // Only x and y come from the file and z is kept from the fallback: [3, 2] with fallback {1, 1,
    // 1} gives {3, 2, 1}.
    Vec3 pair(const Json& in, const std::string& name, const std::string& where, Vec3 fallback) const {
        const Json* v = find(in, name);
        if (!v) return fallback;
        if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
            fail(where, "is not [x, y]");
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), fallback.z};
    }
    const Json* object(const std::string& name) const {
        const Json* v = find(c_, name);
        if (v && !v->is_object()) fail(name, "is not an object");
        return v;
    }
    const Json& content() const { return c_; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    const Json& c_;
};

// The defaults apply when the file names no clip. The three skill slots start empty, so a kind
// without skills need not mention them, while the other slots must exist in the figure under these
// names unless the file overrides them.
struct ClipNames {
    std::string idle = "idle", move = "move", attack = "attack", die = "die", skill, skill2, skill3,
                hit = "hit";
};

// An action clip hands the decision back: "done", then "control", so the fight never stalls.
void checkActionClip(const KindReader& r, const SkeletonData& data, const std::string& member,
                     const std::string& clip) {
    // The caller has already made sure the clip exists, so the pointer is not tested here.
    const SkeletonData::Clip* c = data.find(clip);
    bool done = false;
    bool control = false;
    for (const SkeletonData::Event& e : c->events) {
        if (e.name == EnemiesAnimation::eventDone) done = true;
        // A control event counts only once done has been seen in list order: done, control passes,
        // while control, done is refused.
        if (e.name == EnemiesAnimation::eventControl && done) control = true;
    }
    if (!control)
        r.fail(member, "names clip '" + clip + "' of " + data.source() +
                           ", which must send \"done\" and then \"control\"");
}

ClipNames readClips(const KindReader& r, const SkeletonData& data) {
    ClipNames names;
    const Json empty = Json::object();
    const Json* given = r.object("clips");
    const Json* clips = given ? given : &empty;
    // Ties a JSON key to the field it fills; action marks the clips that must hand the decision
    // back through their events. Idle, move and die are exempt.
    struct Slot {
        const char* key;
        std::string* value;
        bool action;
    };
    const Slot slots[] = {{"idle", &names.idle, false},    {"move", &names.move, false},
                          {"attack", &names.attack, true}, {"die", &names.die, false},
                          {"skill", &names.skill, true},   {"skill2", &names.skill2, true},
                          {"skill3", &names.skill3, true}, {"hit", &names.hit, true}};
    for (const Slot& s : slots) {
        const std::string member = std::string("clips.") + s.key;
        if (const Json* v = r.find(*clips, s.key)) {
            if (!v->is_string()) r.fail(member, "has the wrong type");
            *s.value = v->get<std::string>();
        }
        // An empty name means the slot is unused. This also lets a file switch off a default, for
        // example by giving hit as an empty string, without failing the lookup below.
        if (s.value->empty()) continue;
        if (!data.find(*s.value)) r.fail(member, "names no clip '" + *s.value + "' of " + data.source());
        if (s.action) checkActionClip(r, data, member, *s.value);
    }
    return names;
}

// The position is local to the parent, and the active state is set here because several parts must
// start hidden.
GameObject& child(const std::string& name, GameObject& parent, Vec3 local, bool active) {
    GameObject& obj = SceneManager::createObject(name, &parent);
    obj.transform().setLocalPosition(local);
    obj.setActive(active);
    return obj;
}

// Builds an active holder with three inactive digit displays and registers each with the effect,
// so up to three numbers are at hand without creating objects during a fight.
ScoreEffect& numbers(GameObject& parent, const std::string& name, float height) {
    GameObject& holder = child(name, parent, {0.0f, height, 0.0f}, true);
    ScoreEffect& effect = holder.addComponent<ScoreEffect>();
    for (int i = 0; i < 3; ++i) {
        GameObject& digits = child("number" + std::to_string(i), holder, Vec3::zero(), false);
        effect.addDisplay(&digits.addComponent<NumberDisplay>());
    }
    return effect;
}

// Makes one inactive trigger box under the figure for each entry of boxes, hands it to the
// animation for mirroring and records it by name. The boxFake entry is mandatory and is checked
// first, before any box is made.
void buildBoxes(const KindReader& r, EnemyParts& parts, Enemy& enemy, EnemiesAnimation& anim) {
    const Json* boxes = r.object("boxes");
    if (!boxes || !boxes->contains("boxFake")) r.fail("boxes.boxFake", "is missing");
    for (auto it = boxes->begin(); it != boxes->end(); ++it) {
        const std::string where = "boxes." + it.key();
        if (!it->is_object()) r.fail(where, "is not an object");
        const Vec3 size = r.pair(*it, "size", where + ".size", {1.0f, 1.0f, 1.0f});
        const Vec3 offset = r.pair(*it, "offset", where + ".offset()", Vec3::zero());
        // A box that names no trigger is an ordinary attack box.
        std::string kind = "attack";
        if (const Json* k = r.find(*it, "trigger")) {
            if (!k->is_string()) r.fail(where + ".trigger", "has the wrong type");
            kind = k->get<std::string>();
        }
        GameObject& box = child(it.key(), *parts.figure(), offset, false);
        box.setTag("enemyAtt");
        box.addComponent<BoxCollider2D>(Vec3{size.x, size.y, 1.0f}, true);
        if (kind == "attack" || kind == "skill") {
            // The second value tells the trigger whether it is a skill box: false for attack, true
            // for skill.
            box.addComponent<BoxTriggerEvent>().wire({&enemy, kind == "skill"});
        } else if (kind == "shieldCharge") {
            box.addComponent<ShieldManBox>().wire({&enemy});
        } else {
            // The box object already exists at this point; it hangs under the root, which build
            // destroys when this error reaches it.
            r.fail(where + ".trigger", "names no box kind '" + kind + "' (attack, skill, shieldCharge)");
        }
        anim.mirror(&box);
        parts.addBox(it.key(), &box);
    }
    // Must follow the loop, because the lookup finds only boxes that were added by name.
    // boxFakeSkill is optional, so it is asked for only when present.
    anim.setBoxFake(parts.box("boxFake"));
    if (parts.hasBox("boxFakeSkill")) anim.setBoxFakeSkill(parts.box("boxFakeSkill"));
}

// Builds one inactive enemy of the kind. With keep set the root survives scene loads, as pooled
// enemies need; validate passes false because it destroys the object at once.
Enemy& build(const std::string& code, bool keep) {
    const std::string name = "enemies/" + code;
    // This local pointer keeps the document alive for the reader and the parts object, which hold
    // only references to it.
    const std::shared_ptr<const Json> parsed = contentOf(name);
    const Json& content = *parsed;
    const std::string path = Resources::pathOf(name).string();
    if (!content.is_object()) throw ContentError(path + ": not a JSON object");
    KindReader r(path, content);

    const std::string className = r.text("class", true);
    auto found = EnemyFactory::classes().find(className);
    if (found == EnemyFactory::classes().end()) r.fail("class", "names an unknown class '" + className + "'");
    const std::string figure = r.text("figure", true);
    std::shared_ptr<const SkeletonData> data;
    try {
        data = SkeletonData::load(figure);
    } catch (const ContentError& e) {
        // A figure that fails to load is reported against this kind's file and member, with the
        // loader's own message appended.
        r.fail("figure", std::string("cannot be loaded: ") + e.what());
    }
    const ClipNames clips = readClips(r, *data);
    const float distanceMin = r.number("distanceMin", true);
    const float distanceMax = r.number("distanceMax", true);
    // The range must not be empty: 1 and 2 pass, 2 and 2 fail, and a negative minimum fails.
    if (!(distanceMin >= 0.0f && distanceMin < distanceMax))
        r.fail("distanceMin", "must lie in [0, distanceMax)");

    GameObject& root = SceneManager::createObject(code);
    // Configured while inactive; the level controller activates it when it enters.
    root.setActive(false);
    if (keep) SceneManager::dontDestroyOnLoad(root);
    root.setTag("enemy");
    try {
        // The class's component goes on first, since the animation and the hit boxes below are
        // given a pointer to this enemy.
        Enemy& enemy = found->second(root);
        Enemy::Parts wiring;
        wiring.code = code;
        enemy.setName(r.text("name", false, code));
        wiring.avatar = r.text("avatar", false);
        wiring.distanceMin = distanceMin;
        wiring.distanceMax = distanceMax;
        wiring.groundY = r.number("posYBefore", true);
        wiring.fallWhenDie = r.flag(content, "addRigibodyWhenDie", "addRigibodyWhenDie");
        enemy.setDamage(static_cast<int>(r.number("damage", false)));
        if (const Json* ls = r.object("listSkill")) {
            wiring.listSkill.avoidSkill = r.flag(*ls, "avoidSkill", "listSkill.avoidSkill");
            wiring.listSkill.hadFightsback = r.flag(*ls, "hadFightsback", "listSkill.hadFightsback");
        }

        const Json* bodyJson = r.object("body");
        const Json emptyBody = Json::object();
        const Json& body = bodyJson ? *bodyJson : emptyBody;
        // Without a body member the box is 1 wide and 2 high, centred 1 above the root, so it
        // stands on the root's position.
        BoxCollider2D& hurt =
            root.addComponent<BoxCollider2D>(r.pair(body, "size", "body.size", {1.0f, 2.0f, 1.0f}), true);
        hurt.setOffset(r.pair(body, "offset", "body.offset()", {0.0f, 1.0f, 0.0f}));
        wiring.audio = &root.addComponent<AudioSource>();

        GameObject& fig = child("figure", root, Vec3::zero(), true);
        SkeletonAnimation& skeleton = fig.addComponent<SkeletonAnimation>(data);
        // Drawn as its figure file; its height follows whether it enters as a boss.
        auto& look = fig.addComponent<FigureRenderer>();
        look.setSprite(figure);
        Enemy::dressFigure(look, hurt, false);
        EnemiesAnimation& anim = fig.addComponent<EnemiesAnimation>();
        EnemiesAnimation::Parts figureParts;
        figureParts.skeleton = &skeleton;
        figureParts.parent = &enemy;
        figureParts.idle = clips.idle;
        figureParts.move = clips.move;
        figureParts.attack = clips.attack;
        figureParts.die = clips.die;
        figureParts.skill = clips.skill;
        figureParts.skill2 = clips.skill2;
        figureParts.skill3 = clips.skill3;
        figureParts.hit = clips.hit;
        anim.wire(figureParts);
        wiring.animations = &anim;

        EnemyParts parts(path, content, root, fig);
        buildBoxes(r, parts, enemy, anim);

        root.addComponent<HitFlash>();
        // Places the bar 0.35 above the top of the body box: the default body gives 1 + 2 * 0.5 +
        // 0.35 = 2.35.
        root.addComponent<HealthBar>().setHeight(hurt.offset().y + hurt.size().y * 0.5f + 0.35f);
        ScoreEffect& white = numbers(root, "hitEffect", 2.4f);
        enemy.setHitEffects(&white, &numbers(root, "oneHitEffect", 2.8f));
        wiring.hitEffectParticle = &child("hitEffectParticle", root, {0.0f, 1.0f, 0.0f}, false);
        // The effect is optional, but once the object is given its delay and duration are
        // required; only the offset has a default.
        if (const Json* eff = r.object("attEffect")) {
            GameObject& effect =
                child("attEffect", fig, r.pair(*eff, "offset", "attEffect.offset()", Vec3::zero()), false);
            anim.mirror(&effect);
            wiring.attEffect = &effect;
            wiring.timeDelayEffect = r.number(*eff, "delay", "attEffect.delay", true);
            wiring.timeDestroyEffect = r.number(*eff, "duration", "attEffect.duration", true);
        }
        if (const Json* sounds = r.object("sounds")) {
            // Asking for a sound that is not there throws, so the presence test is what makes
            // these two optional.
            if (sounds->contains("audioAttack")) wiring.audioAttack = parts.sound("audioAttack");
            if (sounds->contains("audioDie")) wiring.audioDie = parts.sound("audioDie");
        }
        enemy.wire(wiring);
        // Comes after the boxes are built and the common parts are wired, so the class can look up
        // its boxes, sounds and points. The parts object ends with this function, so a class
        // should keep what it takes from it, not the object itself.
        enemy.configure(parts);
        anim.setRotation(Vec3::zero());
        return enemy;
    } catch (...) {
        // Lets go of the partly built enemy, then passes the same error on to the caller.
        GameObject::destroy(root);
        throw;
    }
}
} // namespace

const std::map<std::string, EnemyFactory::ClassBuilder>& EnemyFactory::classes() {
    // Built on the first call and shared afterwards. The keys are the names a kind file may give
    // as class, and Enemies stands for the plain Enemy.
    static const std::map<std::string, ClassBuilder> table = {
        {"Enemies", builderOf<Enemy>()},
        {"Tyrant", builderOf<Tyrant>()},
        {"Warlord", builderOf<Warlord>()},
        {"SpearKnight", builderOf<SpearKnight>()},
        {"ShieldManBoss", builderOf<ShieldManBoss>()},
        {"ShieldMan", builderOf<ShieldMan>()},
        {"ChaosBoss", builderOf<ChaosBoss>()},
        {"SwampBeast", builderOf<SwampBeast>()},
        {"Brute", builderOf<Brute>()},
        {"Automaton", builderOf<Automaton>()},
        {"Mutant", builderOf<Mutant>()},
    };
    return table;
}

bool EnemyFactory::hasClass(const std::string& className) {
    return classes().count(className) != 0;
}

Enemy& EnemyFactory::create(const std::string& code) {
    return build(code, true);
}

GameObject& EnemyFactory::createObject(const std::string& code) {
    return create(code).gameObject();
}

void EnemyFactory::validate(const std::string& code) {
    // A kind is proved by building one enemy of it; the same file text is not built again in this
    // process, so only a level's first sight of a kind (or a changed file) pays for the build.
    static std::mutex guard;
    // Holding the content itself, not just its address, keeps that address from being reused by a
    // later parse, so equal pointers do mean the same document.
    static std::unordered_map<std::string, std::shared_ptr<const Json>> proved;
    const std::shared_ptr<const Json> content = contentOf("enemies/" + code);
    {
        // The lock is dropped before the build, so other threads are not held up by it. Two
        // threads may then both build a new kind, which costs time but gives the same record.
        const std::lock_guard<std::mutex> lock(guard);
        const auto it = proved.find(code);
        if (it != proved.end() && it->second == content) return;
    }
    Enemy& e = build(code, false);
    GameObject::destroy(e.gameObject());
    const std::lock_guard<std::mutex> lock(guard);
    // Reached only when the build did not throw, so a broken kind is tried again on the next call.
    proved[code] = content;
}
