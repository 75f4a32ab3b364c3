#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactPairs.h"

class Engine;
class Rigidbody2D;

// The 2D physics world of the current engine. One step a frame in the Physics stage: move the bodies,
// then report the overlaps that began since the last step. Colliders and bodies join it while active and
// enabled, in that order, which is also the order contacts are found and reported in.
//
// Contacts: a pair of colliders reports when at least one is a trigger, they belong to different objects
// and not to the same body; no body is needed. onTriggerEnter2D goes to every active and enabled
// behaviour of both objects (lower registration first), once, when the overlap begins. Disabling a
// collider, hiding its object or switching its body's simulation off ends its overlaps, so they report
// again when it comes back. Steps with no game time (time scale 0) do nothing.
class Physics2D : public std::enable_shared_from_this<Physics2D> {
  public:
    static constexpr float defaultGravity = -9.81f;

    explicit Physics2D(Engine& engine);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The world of the current engine, made and hooked into its Physics stage on the first call.
    static Physics2D& install();
    // Null when the current engine has none yet.
    static Physics2D* find();

    // Colliders that take part and overlap the area (touching counts), triggers included, in order.
    static std::vector<Collider2D*> overlapBox(const Vec3& center, const Vec3& size);
    static std::vector<Collider2D*> overlapCircle(const Vec3& center, float radius);
    static std::vector<Collider2D*> overlapPoint(const Vec3& point);

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& gravity) { gravity_ = gravity; }

    // One step of dt seconds of game time; the stage hook passes Time::deltaTime.
    void step(float dt);
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }

  private:
    // Colliders look their body up again after a body joined or left.
    void forgetBodies();
    friend class Collider2D;
    friend class Rigidbody2D;

    // A collider taking part this step, with its shape.
    struct Entry {
        Collider2D* collider = nullptr;
        GameObject* object = nullptr;
        Rigidbody2D* body = nullptr;
        Collider2D::Shape shape;
        bool trigger = false;
        bool floor = false; // solid and tagged "platform"
    };

    void add(Collider2D& c);
    void remove(Collider2D& c);
    void add(Rigidbody2D& b);
    void remove(Rigidbody2D& b);
    static bool takesPart(const Collider2D& c, Rigidbody2D*& body);
    std::vector<Collider2D*> query(const Collider2D::Shape& area) const;

    void gather();
    void integrate(Rigidbody2D& body, std::size_t slot, float dt);
    void findContacts();
    void testPair(uint32_t i, uint32_t j);
    void report();
    static void deliver(Collider2D& self, Collider2D& other);

    static std::weak_ptr<Physics2D> current_;

    Engine* engine_;
    Vec3 gravity_{0.0f, defaultGravity, 0.0f};
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    // Kept between steps so a step allocates nothing once they have grown.
    std::vector<Entry> entries_;
    // Each body's entries, in entry order: bodyEntries_[bodyStart_[k] .. bodyStart_[k + 1]) for bodies_[k],
    // whose slot_ is k.
    bool bodySlotsStale_ = true;
    std::vector<uint32_t> entryBody_; // slot + 1 per entry, 0 without a registered body
    std::vector<uint32_t> bodyStart_;
    std::vector<uint32_t> bodyEntries_;
    std::vector<uint32_t> floors_; // entries that are floors, in entry order
    // The broad phase: entries by the left edge of their x extent, swept for overlapping extents.
    struct Span {
        float lo, hi;
        uint32_t entry;
    };
    std::vector<Span> spans_;
    std::vector<uint32_t> spanScratch_;
    std::vector<uint32_t> wild_; // extents that do not compare (NaN); tested against every entry
    ContactPairs pairs_;
    std::vector<std::pair<uint32_t, uint32_t>> begun_; // entry indices, lower first
};
