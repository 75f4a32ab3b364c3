/*
 * Runs small scenes through the engine and checks which trigger lines are written, and where
 * bodies end up and at what speed. Fixture helpers place boxes with known edges, a test steps one
 * frame or advances some time, and take() empties the log so that a check sees only what came
 * since the last one. Tests that loop over a case table destroy their objects and step once before
 * the next case. The final test does without the fixture, as it needs engines of its own.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

class PhysicsTest : public PlayFixture {
  public: // the case tables below reach in through a reference
    // A 1×1 trigger box with a logger, and a solid 1×1 box with a logger, two units apart.
    void makePair() {
        // hitBox is created first, so its side hears first. The gap runs from x = 0.5 to 1.5:
        // hitBox reaches the enemy from x = 1 on, and at 1.2 they overlap by 0.2. A second call
        // overwrites the pointers, so the old pair has to be destroyed before it.
        hitBox = &make("hitBox", {0, 0, 0});
        hitBox->addComponent<BoxCollider2D>(Vec3{1, 1, 0}, true);
        hitBox->addComponent<TriggerLog>(log);
        enemy = &make("enemy", {2, 0, 0});
        enemy->addComponent<BoxCollider2D>(Vec3{1, 1, 0});
        enemyLog = &enemy->addComponent<TriggerLog>(log);
    }
    void moveHitBox(float x) {
        Transform& t = hitBox->transform();
        t.setLocalPosition({x, t.localPosition().y, t.localPosition().z});
    }

    // The defaults give the one kind of floor that holds a falling body: solid and tagged
    // "platform". It reaches from x = -20 to 20.
    GameObject& makeFloor(const std::string& tag = "platform", bool trigger = false) {
        GameObject& floor = make("floor", {0, -0.5f, 0}); // top at y = 0
        floor.setTag(tag);
        floor.addComponent<BoxCollider2D>(Vec3{40, 1, 0}, trigger);
        return floor;
    }
    // A 0.5-unit box body whose bottom starts at `bottom`.
    Rigidbody2D& makeCoin(float bottom, float x = 0.0f) {
        GameObject& coin = make("coin", {x, bottom + 0.25f, 0});
        coin.addComponent<BoxCollider2D>(Vec3{0.5f, 0.5f, 0});
        return coin.addComponent<Rigidbody2D>();
    }
    // Takes off the half height that makeCoin() added, so it fits only an upright body 0.5 units
    // high.
    static float bottomOf(const Rigidbody2D& body) { return body.transform().position().y - 0.25f; }

    GameObject* hitBox = nullptr;
    GameObject* enemy = nullptr;
    TriggerLog* enemyLog = nullptr;
};

TEST_F(PhysicsTest, TriggerEnterReachesBothSidesOncePerOverlapStart) {
    makePair();
    engine.stepFixed();
    EXPECT_TRUE(take().empty());

    moveHitBox(1.2f);
    // Half a second is many steps, and only the first that finds the overlap may report it.
    engine.advance(0.5f);
    EXPECT_EQ(take(), (Lines{"hitBox<enemy", "enemy<hitBox"})) << "once, both sides, while it stays";

    moveHitBox(-3.0f);
    // This step sees the two apart and ends the overlap. Without it, the jump back would pass for
    // one overlap going on.
    engine.stepFixed();
    moveHitBox(1.5f); // edges touching count as overlapping
    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{"hitBox<enemy", "enemy<hitBox"})) << "a new overlap reports again";
}

TEST_F(PhysicsTest, SwitchedOffSideHearsNothingAndReportsAgainWhenBack) {
    struct Case {
        std::string name;
        std::function<void(PhysicsTest&)> off;
        std::function<void(PhysicsTest&)> on;
        // Also tells the cases apart further down: empty means the switch ended the pair, so
        // switching back must report; otherwise the pair went on and nothing new may come.
        Lines whileOff;            // while the pair overlaps with the switch off
        bool offForAFrame = false; // a plain flag is only seen by a step
    };
    const std::vector<Case> cases = {
        {"collider disabled",
         [](PhysicsTest& t) { t.enemy->getComponent<BoxCollider2D>()->setEnabled(false); },
         [](PhysicsTest& t) { t.enemy->getComponent<BoxCollider2D>()->setEnabled(true); },
         {}},
        {"trigger disabled",
         [](PhysicsTest& t) { t.hitBox->getComponent<BoxCollider2D>()->setEnabled(false); },
         [](PhysicsTest& t) { t.hitBox->getComponent<BoxCollider2D>()->setEnabled(true); },
         {}},
        {"object hidden",
         [](PhysicsTest& t) { t.enemy->setActive(false); },
         [](PhysicsTest& t) { t.enemy->setActive(true); },
         {}},
        {"body not simulated",
         [](PhysicsTest& t) {
             auto* body = t.enemy->getComponent<Rigidbody2D>();
             // The switch is thrown twice per case, so the body is added only the first time. With
             // no gravity the enemy stays in place once the body is simulated again.
             if (!body) body = &t.enemy->addComponent<Rigidbody2D>();
             body->setGravityScale(0.0f);
             body->setSimulated(false);
         },
         [](PhysicsTest& t) { t.enemy->getComponent<Rigidbody2D>()->setSimulated(true); },
         {},
         true},
        // The pair itself goes on: only the disabled listener is left out.
        {"listener disabled",
         [](PhysicsTest& t) { t.enemyLog->setEnabled(false); },
         [](PhysicsTest& t) { t.enemyLog->setEnabled(true); },
         {"hitBox<enemy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePair();
        moveHitBox(1.2f);
        engine.stepFixed();
        take();

        c.off(*this);
        // Apart and back again while switched off: a fresh overlap that would report to both sides
        // if the switch had no effect.
        moveHitBox(-3.0f);
        engine.stepFixed();
        moveHitBox(1.2f);
        engine.advance(0.2f);
        EXPECT_EQ(take(), c.whileOff);

        // Back on, it reports again; switched off and on within one frame still ends the overlap. A
        // collider back on joins the end of the order, so which side hears first may change.
        const auto sorted = [](Lines lines) {
            std::sort(lines.begin(), lines.end());
            return lines;
        };
        // Written in sorted order, 'e' before 'h', to match what sorted() returns.
        const Lines both{"enemy<hitBox", "hitBox<enemy"};
        c.on(*this);
        engine.stepFixed();
        EXPECT_EQ(sorted(take()), c.whileOff.empty() ? both : Lines{});
        c.off(*this);
        // The simulated flag is read during a step, so off and on with no step between would leave
        // no trace. The other switches end the overlap without one.
        if (c.offForAFrame) engine.stepFixed();
        c.on(*this);
        engine.stepFixed();
        EXPECT_EQ(sorted(take()), c.whileOff.empty() ? both : Lines{}) << "a listener is no side of the pair";

        GameObject::destroy(hitBox);
        GameObject::destroy(enemy);
        engine.stepFixed();
        take();
    }
}

TEST_F(PhysicsTest, PairsWithoutATriggerOrWithinOneBodyNeverReport) {
    // Three pairs must stay silent: a's two boxes share an object, a's solid box meets b's solid
    // box, and hand's circle lies on the box of its own body. Only a's trigger against b's box is
    // left, with one line for each side.
    GameObject& a = make("a");
    a.addComponent<BoxCollider2D>();
    a.addComponent<BoxCollider2D>(Vec3{1, 1, 0}, true); // same object
    a.addComponent<TriggerLog>(log);
    GameObject& b = make("b", {0.5f, 0, 0});
    b.addComponent<BoxCollider2D>(); // solid against a's solid box; a's trigger does meet it
    b.addComponent<TriggerLog>(log);
    // Placed 20 units away so that hand cannot reach a or b, and kinematic so that it does not
    // fall.
    GameObject& body = make("body", {20, 0, 0});
    body.addComponent<Rigidbody2D>().setIsKinematic(true);
    body.addComponent<BoxCollider2D>();
    GameObject& hand = make("hand", {0.2f, 0, 0}, &body); // a child on the same body
    hand.addComponent<CircleCollider2D>(0.5f, true);
    hand.addComponent<TriggerLog>(log);

    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{"a<b", "b<a"}));
}

TEST_F(PhysicsTest, AHandlerThatSwitchesAColliderOffCancelsItsLaterPairs) {
    // Two of the hero's colliders reach one coin in the same step: the coin is taken once.
    GameObject& coin = make("coin");
    auto& box = coin.addComponent<CircleCollider2D>(0.5f, true);
    // The handler holds the collider by reference, which works because the collider belongs to the
    // same coin as the log.
    coin.addComponent<TriggerLog>(log).action = [&box](Collider2D&) { box.setEnabled(false); };
    make("body", {5, 0, 0}).addComponent<BoxCollider2D>();
    make("feet", {5, 0, 0}).addComponent<BoxCollider2D>();
    engine.stepFixed();
    EXPECT_TRUE(take().empty());

    // Both boxes move in before a single step, so two pairs begin together. The one with body
    // comes first, as body was created before feet; its handler turns the circle off, and the pair
    // with feet must then be dropped. Neither box has a log, so a single line is expected.
    Transform& bodyBox = SceneManager::findByName("body")->transform();
    bodyBox.setLocalPosition({0.4f, bodyBox.localPosition().y, bodyBox.localPosition().z});
    Transform& feetBox = SceneManager::findByName("feet")->transform();
    feetBox.setLocalPosition({-0.4f, feetBox.localPosition().y, feetBox.localPosition().z});
    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{"coin<body"}));
}

TEST_F(PhysicsTest, DynamicBodyFallsAndRestsOnSolidPlatformsOnly) {
    struct Case {
        std::string tag;
        bool trigger;
        bool rests;
    };
    for (const Case& c :
         std::vector<Case>{{"platform", false, true}, {"platform", true, false}, {"wall", false, false}}) {
        SCOPED_TRACE(c.tag + (c.trigger ? " trigger" : " solid"));
        GameObject& floor = makeFloor(c.tag, c.trigger);
        Rigidbody2D& coin = makeCoin(3.0f);
        // A fall of 0.3 s covers about 0.44 units (9.81 × 0.3² / 2), so the coin is still in the
        // air in each case.
        engine.advance(0.3f);
        EXPECT_LT(bottomOf(coin), 3.0f);
        EXPECT_LT(coin.velocity().y, 0.0f);

        engine.advance(2.0f);
        if (c.rests) {
            EXPECT_NEAR(bottomOf(coin), 0.0f, 1e-4f);
            // Exactly zero: landing must clear the fall speed, not leave what gravity added in the
            // last step.
            EXPECT_EQ(coin.velocity().y, 0.0f);
            EXPECT_TRUE(coin.isGrounded());
        } else {
            // Unheld, the coin has dropped about 26 units after 2.3 s, far beyond this bound.
            EXPECT_LT(bottomOf(coin), -5.0f);
        }
        GameObject::destroy(floor);
        GameObject::destroy(coin.gameObject());
        engine.stepFixed();
    }
}

TEST_F(PhysicsTest, PushedCoinRisesComesDownAndStopsOnTheFloor) {
    makeFloor();
    Rigidbody2D& coin = makeCoin(0.0f);
    engine.advance(0.5f);
    ASSERT_TRUE(coin.isGrounded());

    // The force acts for one step and gives 60 / 60 = 1 unit/s sideways. The climb lasts v / g,
    // about 0.66 s, so the 60 steps of the loop, one second, include the highest point.
    coin.addForce({60, 400, 0});
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        engine.stepFixed();
        highest = std::max(highest, bottomOf(coin));
    }
    // One step of 400 units of force on a unit mass: (400 - g) / 60 units/s up after that step.
    const float v = (400.0f - 9.81f) / 60.0f;
    // About 6.50² / 19.62 = 2.16 units. The formula describes continuous motion; the tolerance
    // makes room for steps of 1/60 s.
    EXPECT_NEAR(highest, v * v / (2 * 9.81f), 0.1f);
    engine.advance(3.0f);
    EXPECT_NEAR(bottomOf(coin), 0.0f, 1e-4f);
    EXPECT_EQ(coin.velocity().x, 0.0f) << "friction stops it on the floor";
    // About 1.3 s in the air at 1 unit/s carries it well past 0.5 before friction on the floor
    // stops it.
    EXPECT_GT(coin.transform().position().x, 0.5f);

    // A body dropped through a thin floor in one long frame still lands on it.
    Rigidbody2D& fast = makeCoin(2.0f, 10.0f);
    // In 0.1 s this speed covers 10 units. Starting 2 above the floor, the coin would end near -8,
    // below a floor 1 unit thick, if only its end position were tested.
    fast.setVelocity({0, -100, 0});
    engine.step(0.1f);
    EXPECT_NEAR(bottomOf(fast), 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, FrozenAxesHoldTheirPosition) {
    struct Case {
        RigidbodyConstraints2D constraints;
        bool moveX;
        bool moveY;
    };
    const std::vector<Case> cases = {
        {RigidbodyConstraints2D::None, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true},
        {RigidbodyConstraints2D::FreezePositionY, true, false},
        {RigidbodyConstraints2D::FreezeAll, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.constraints));
        GameObject& obj = make("body", {0, 10, 0});
        auto& body = obj.addComponent<Rigidbody2D>();
        body.setConstraints(c.constraints);
        body.setVelocity({3, 0, 0});
        body.setAngularVelocity(90.0f);
        body.addForce({0, 600, 0}, ForceMode2D::Impulse);
        engine.advance(0.5f);
        const Vec3 p = obj.transform().position();
        // Compared exactly, since a frozen axis may not drift at all. A free x gets to about 3 ×
        // 0.5 = 1.5.
        EXPECT_EQ(p.x != 0.0f, c.moveX);
        EXPECT_EQ(p.y != 10.0f, c.moveY);
        // Freezing one position axis leaves the rotation free: 90 degrees per second for 0.5 s
        // turns the body by about 45.
        const bool turns = c.constraints != RigidbodyConstraints2D::FreezeAll;
        EXPECT_EQ(obj.transform().localEulerAngles().z != 0.0f, turns);

        if (c.constraints == RigidbodyConstraints2D::FreezeAll) {
            // Frozen in place it kept no speed; unfrozen it falls from rest.
            EXPECT_EQ(body.velocity(), Vec3::zero());
            // A speed or impulse stored up while frozen would now carry the body upwards, past 10.
            body.setConstraints(RigidbodyConstraints2D::None);
            engine.advance(0.2f);
            EXPECT_LT(obj.transform().position().y, 10.0f);
        }
        GameObject::destroy(obj);
        engine.stepFixed();
    }
}

TEST_F(PhysicsTest, NoGameTimeNoMotionNoContacts) {
    makePair();
    GameObject& obj = make("falling", {0, 10, 0});
    auto& body = obj.addComponent<Rigidbody2D>();
    body.addForce({0, 300, 0});
    // Uses up the force: the body now rises at (300 - 9.81) / 60, about 4.84 units/s, and from
    // here on gravity alone changes its speed.
    engine.stepFixed();
    const Vec3 before = obj.transform().position();
    const Vec3 speed = body.velocity();

    Time::setTimeScale(0.0f);
    // Puts hitBox's right edge at 1.5, exactly on the enemy's left edge. The overlap goes
    // unreported until game time runs again.
    moveHitBox(1.0f);
    engine.advance(1.0f);
    EXPECT_EQ(obj.transform().position(), before);
    EXPECT_EQ(body.velocity(), speed);
    EXPECT_TRUE(take().empty());

    // Half speed: half the game time, as with the victory slow motion.
    Time::setTimeScale(0.5f);
    engine.stepFixed();
    EXPECT_EQ(take(), (Lines{"hitBox<enemy", "enemy<hitBox"}));
    // A frame of 1/60 s at half speed is 1/120 s of game time, so gravity takes off 9.81 / 120.
    EXPECT_NEAR(body.velocity().y, speed.y - 9.81f / 120.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyMovesByItsVelocityOnly) {
    makeFloor();
    GameObject& obj = make("shot", {0, 0.25f, 0});
    obj.addComponent<BoxCollider2D>(Vec3{0.5f, 0.5f, 0});
    auto& body = obj.addComponent<Rigidbody2D>();
    body.setIsKinematic(true);
    body.setVelocity({2, -1, 0});
    // Neither this force nor gravity may show in the result: 0.25 - 1 = -0.75 comes from the set
    // velocity alone, straight through a floor that would hold a dynamic body.
    body.addForce({100, 100, 0});
    engine.advance(1.0f);
    EXPECT_NEAR(obj.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(obj.transform().position().y, -0.75f, 1e-4f) << "kinematic bodies do not land";
}

TEST_F(PhysicsTest, OverlapQueriesReturnTakingPartCollidersInOrder) {
    GameObject& a = make("a", {0, 0, 0});
    a.addComponent<BoxCollider2D>(Vec3{1, 1, 0});
    GameObject& b = make("b", {1.5f, 0, 0});
    b.addComponent<CircleCollider2D>(0.5f, true);
    // Within reach of the first box query, but disabled, so it must not be listed. No step runs
    // before the queries, so they have to find the colliders as just placed.
    GameObject& off = make("off", {0.5f, 0, 0});
    off.addComponent<BoxCollider2D>().setEnabled(false);
    make("far", {9, 0, 0}).addComponent<BoxCollider2D>();

    const auto names = [](const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (Collider2D* c : hits)
            out.push_back(c->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(Physics2D::overlapBox({1, 0, 0}, {1, 1, 0})), (std::vector<std::string>{"a", "b"}));
    // The centres are 0.6 apart, less than the radii's sum of 0.7. That b is a trigger does not
    // keep it out.
    EXPECT_EQ(names(Physics2D::overlapCircle({2.1f, 0, 0}, 0.2f)), (std::vector<std::string>{"b"}));
    // Off b's centre by 0.4 and 0.45, a distance of about 0.60, which is more than the radii's 0.5
    // + 0.05.
    EXPECT_EQ(names(Physics2D::overlapCircle({1.9f, 0.45f, 0}, 0.05f)), (std::vector<std::string>{}))
        << "inside the circle's box but outside the circle";
    EXPECT_EQ(names(Physics2D::overlapPoint({9.4f, 0.4f, 0})), (std::vector<std::string>{"far"}));
}

TEST(PhysicsWorld, OneWorldPerEngineStepsOncePerFrame) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A new engine may sit where the last one was; it must still get a world of its own.
        auto engine = std::make_unique<Engine>();
        EXPECT_EQ(Physics2D::find(), nullptr);
        Physics2D& world = Physics2D::install();
        // Installing again must return the same world and not add a second step per frame, which
        // would leave the body near x = 2 instead of 1.
        EXPECT_EQ(&Physics2D::install(), &world);
        GameObject& obj = SceneManager::createObject("body");
        auto& body = obj.addComponent<Rigidbody2D>();
        body.setGravityScale(0.0f);
        body.setVelocity({1, 0, 0});
        // Only this round's body counts; one carried over from the first engine would make it 2.
        EXPECT_EQ(world.bodyCount(), 1u);
        engine->advance(1.0f);
        EXPECT_NEAR(obj.transform().position().x, 1.0f, 1e-4f);
    }
}

} // namespace
