/*
 * Fills random scenes with colliders, then moves, switches and hides them between steps while a
 * plain double loop over a mirrored collider list predicts the trigger lines the physics step
 * should write. stir() keeps `registered` and `left` in line with the world, the engine step
 * writes the real lines, and expectStep() works out its own from the shapes afterwards. That order
 * matters, because expectStep() also clears `left` and replaces `touching` for the next round. Two
 * smaller tests place boxes by hand: one at a NaN position, the others sharing edges.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// Random crowded scenes checked step by step against the plain all-pairs walk: which pairs touch,
// which begin, and the order their reports arrive in.
class BroadPhaseTest : public PlayFixture {
  protected:
    struct Thing {
        GameObject* object = nullptr;
        std::vector<Collider2D*> colliders;
        Rigidbody2D* body = nullptr; // on this object or its parent
        // Cleared once another object hangs under this one: setShown() mirrors only the thing's
        // own colliders, so hiding a parent would take its children out of the world without
        // `registered` noticing.
        bool leaf = true;            // may be hidden on its own
    };

    // Fills the scene for one seed, with the floor as things[0]. The containers are not emptied
    // here, so the caller clears them between seeds.
    void build(uint32_t seed, int count) {
        rng.seed(seed);
        GameObject& floor = make("floor", {0, -0.5f, 0});
        floor.setTag("platform");
        floor.addComponent<TriggerLog>(log);
        addCollider(newThing(floor), false, 60.0f, 1.0f, false);
        for (int i = 0; i < count; ++i) {
            GameObject* parent = nullptr;
            Rigidbody2D* body = nullptr;
            // Some hang under an earlier body, so pairs inside one body must stay silent.
            if (i > 4 && chance(0.15f)) {
                // At this point `things` holds the floor and i earlier objects. 1 + pick(i - 1)
                // gives 1 to i - 1, which skips the floor and the newest object: for i = 5, one of
                // things[1] to things[4]. `owner` is done with before newThing() grows the vector.
                Thing& owner = things[1 + pick(i - 1)];
                if (owner.body && owner.body->gameObject().transform().parent() == nullptr) {
                    parent = owner.object;
                    body = owner.body;
                    owner.leaf = false;
                }
            }
            GameObject& obj = make("o" + std::to_string(i),
                                   parent ? Vec3{uniform(-1, 1), uniform(-1, 1), 0} : spot(), parent);
            obj.addComponent<TriggerLog>(log);
            Thing& t = newThing(obj);
            t.body = body;
            const int colliders = chance(0.2f) ? 2 : 1;
            for (int k = 0; k < colliders; ++k)
                addCollider(t, chance(0.4f), uniform(0.1f, 2.5f), uniform(0.1f, 2.5f), chance(0.6f));
            if (!parent && chance(0.4f)) {
                // Still bodies: a moving one's shape is rounded differently by the step than by
                // worldShape, which would make the walk below disagree on edges.
                t.body = &obj.addComponent<Rigidbody2D>();
                t.body->setIsKinematic(true);
            }
        }
    }

    // The returned reference holds only until the next call, since emplace_back may move the
    // elements.
    Thing& newThing(GameObject& obj) {
        Thing& t = things.emplace_back();
        t.object = &obj;
        return t;
    }

    // Lists the collider in `registered` as soon as it is added, because the order of registration
    // decides the order of the reports. A circle takes half of w as its radius and ignores h.
    void addCollider(Thing& t, bool circle, float w, float h, bool trigger) {
        Collider2D* c =
            circle ? static_cast<Collider2D*>(&t.object->addComponent<CircleCollider2D>(w * 0.5f, trigger))
                   : &t.object->addComponent<BoxCollider2D>(Vec3{w, h, 0}, trigger);
        c->setOffset({uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f), 0});
        t.colliders.push_back(c);
        registered.push_back(c);
    }

    // Teleports, switches and hides between steps, mirroring the world's registration order.
    void stir() {
        // The floor, things[0], is left alone. Moving a thing that others hang under carries them
        // along.
        for (std::size_t i = 1; i < things.size(); ++i) {
            Thing& t = things[i];
            if (chance(0.3f))
                t.object->transform().setLocalPosition(t.object->transform().localPosition() +
                                                       Vec3{uniform(-1.5f, 1.5f), uniform(-0.5f, 0.5f), 0});
            if (chance(0.04f)) t.object->transform().setLocalPosition(spot());
            if (chance(0.05f)) {
                Collider2D* c = t.colliders[pick(static_cast<int>(t.colliders.size()))];
                c->setEnabled(!c->enabled());
                // On a hidden object the switch changes nothing here: isActiveAndEnabled() is
                // false before and after, so the lists stay as they are.
                mirror(*c);
            }
            if (t.leaf && chance(0.04f)) setShown(t, !t.object->activeSelf());
            // Hidden and shown again before the step: its overlaps begin anew.
            if (t.leaf && t.object->activeSelf() && chance(0.03f)) {
                // Two calls, so that mirror() sees both halves: the first takes the colliders out
                // and notes them in `left`, the second appends them at the end. One look after
                // both switches would find no change.
                setShown(t, false);
                setShown(t, true);
            }
            // No mirror() here: colliders of a body that is not simulated keep their places in
            // `registered`, and takesPart() filters them out. Children roll for the shared body
            // too, so two flips in one stir cancel out.
            if (t.body && t.body->gameObject().transform().parent() == nullptr && chance(0.03f))
                t.body->setSimulated(!t.body->simulated());
        }
    }

    void setShown(Thing& t, bool shown) {
        t.object->setActive(shown);
        for (Collider2D* c : t.colliders)
            mirror(*c);
    }

    // Compares the collider's present state with the list, so a call with nothing changed does
    // nothing. One that comes back goes to the end, not to its old place.
    void mirror(Collider2D& c) {
        const bool in = std::find(registered.begin(), registered.end(), &c) != registered.end();
        if (c.isActiveAndEnabled() && !in) registered.push_back(&c);
        if (!c.isActiveAndEnabled() && in) {
            std::erase(registered, &c);
            left.insert(&c);
        }
    }

    static bool takesPart(const Collider2D& c) {
        const Rigidbody2D* body = c.attachedRigidbody();
        return c.isActiveAndEnabled() && (!body || body->simulated());
    }

    // The all-pairs walk over the shapes where the step left them.
    Lines expectStep() {
        // A pair that is missing here, whether apart, hidden or not simulated, drops out of
        // `touching` and counts as new when it returns.
        std::set<std::pair<Collider2D*, Collider2D*>> now;
        Lines expected;
        for (std::size_t i = 0; i < registered.size(); ++i) {
            Collider2D* a = registered[i];
            if (!takesPart(*a)) continue;
            for (std::size_t j = i + 1; j < registered.size(); ++j) {
                Collider2D* b = registered[j];
                if (!takesPart(*b) || (!a->isTrigger() && !b->isTrigger())) continue;
                if (&a->gameObject() == &b->gameObject()) continue;
                // Two colliders without a body both give null; the first check keeps them from
                // passing for one body.
                if (a->attachedRigidbody() && a->attachedRigidbody() == b->attachedRigidbody()) continue;
                if (!a->worldShape().overlaps(b->worldShape())) continue;
                // std::minmax returns references to a and b, which last for this pass of the loop;
                // insert copies the pointers. Ordering by address gives a pair one key whichever
                // side was registered first.
                const auto key = std::minmax(a, b);
                now.insert(key);
                // An overlap that goes on is silent, unless one side left the world since the last
                // step: then it is reported again although `touching` still holds it.
                if (touching.count(key) && !left.count(a) && !left.count(b)) continue;
                expected.push_back(a->gameObject().name() + "<" + b->gameObject().name());
                expected.push_back(b->gameObject().name() + "<" + a->gameObject().name());
            }
        }
        touching = std::move(now);
        left.clear();
        return expected;
    }

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    bool chance(float p) { return uniform(0.0f, 1.0f) < p; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    Vec3 spot() { return {uniform(-25.0f, 25.0f), uniform(0.0f, 4.0f), 0}; }

    std::mt19937 rng;
    std::vector<Thing> things;
    std::vector<Collider2D*> registered;
    std::set<Collider2D*> left; // left the world since the last step
    std::set<std::pair<Collider2D*, Collider2D*>> touching;
};

TEST_F(BroadPhaseTest, MatchesTheAllPairsWalkOnRandomScenes) {
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        build(seed, seed == 4 ? 150 : 50);
        std::size_t reports = 0;
        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            stir();
            engine.stepFixed();
            const Lines expected = expectStep();
            reports += expected.size();
            // The whole list is compared, so a wrong order fails as well as a wrong pair. ASSERT
            // ends the test at the first bad step.
            ASSERT_EQ(take(), expected);
        }
        // Counted in lines, two for each overlap begun, so more than 50 overlaps must begin within
        // the 120 steps.
        EXPECT_GT(reports, 100u) << "the scene is crowded enough to mean something";
        for (Thing& t : things)
            GameObject::destroy(t.object);
        // Lines from this last step are thrown away by the take() below, and the pointers to the
        // destroyed objects are cleared before the next build().
        engine.stepFixed();
        things.clear();
        registered.clear();
        left.clear();
        touching.clear();
        take();
    }
}

// Extents that cannot be compared still meet what the exact test says they meet.
TEST_F(BroadPhaseTest, UnorderableExtentsAreTestedAgainstEverything) {
    // Ordered comparisons with NaN are all false, so this box has no place in a sort by position.
    // The expected result is asked of overlaps() itself.
    GameObject& wild = make("wild", {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    wild.addComponent<BoxCollider2D>(Vec3{1, 1, 0}, true);
    wild.addComponent<TriggerLog>(log);
    GameObject& dot = make("dot", {5, 0, 0});
    dot.addComponent<CircleCollider2D>(0.5f, true);
    dot.addComponent<TriggerLog>(log);
    // Has no log of its own, but wild or dot would name it if they met it.
    GameObject& far = make("far", {-30, 0, 0});
    far.addComponent<BoxCollider2D>(Vec3{1, 1, 0}, true);
    engine.stepFixed();
    const bool meets = wild.getComponent<BoxCollider2D>()->worldShape().overlaps(
        dot.getComponent<CircleCollider2D>()->worldShape());
    EXPECT_EQ(take(), meets ? (Lines{"wild<dot", "dot<wild"}) : Lines{});
}

// A trigger and solids that start at the same left edge, or only touch at an edge, meet once, and
// the two solids never.
TEST_F(BroadPhaseTest, TriggerAndSolidOnSharedEdgesMeetOnce) {
    struct Case {
        const char* what;
        float solidX, triggerX; // both 2 wide
        bool meet;
    };
    // Positions are centres, so a box spans x - 1 to x + 1. With the solid at 2 and the trigger at
    // 0 they share only x = 1, which counts as meeting; at 0 and 2.5 the gap is 0.5.
    const Case cases[] = {
        {"same left edge", 0, 0, true},
        {"the trigger ends where the solid starts", 2, 0, true},
        {"the solid ends where the trigger starts", 0, 2, true},
        {"apart", 0, 2.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& solid = make("solid", {c.solidX, 0, 0});
        solid.addComponent<BoxCollider2D>(Vec3{2, 1, 0}, false);
        solid.addComponent<TriggerLog>(log);
        // Lies exactly on the first solid, so a full overlap of two solids is there to be ignored.
        GameObject& other = make("wall", {c.solidX, 0, 0});
        other.addComponent<BoxCollider2D>(Vec3{2, 1, 0}, false);
        other.addComponent<TriggerLog>(log);
        GameObject& trigger = make("trigger", {c.triggerX, 0, 0});
        trigger.addComponent<BoxCollider2D>(Vec3{2, 1, 0}, true);
        trigger.addComponent<TriggerLog>(log);
        engine.stepFixed();
        const Lines once =
            c.meet ? Lines{"solid<trigger", "trigger<solid", "wall<trigger", "trigger<wall"} : Lines{};
        EXPECT_EQ(take(), once);
        engine.stepFixed();
        EXPECT_EQ(take(), Lines{}) << "an overlap that goes on reports nothing more";
        for (GameObject* o : {&solid, &other, &trigger})
            GameObject::destroy(*o);
        engine.stepFixed();
        take();
    }
}

} // namespace
