/*
 * Moves bodies, rests them on platforms and reports trigger overlaps that have just begun, once
 * per physics stage of the engine. step() has gather() copy the participating colliders into
 * entries_, integrate() move each body along with its entries' shapes, findContacts() compare the
 * moved shapes, and report() call the handlers. These stages refer to colliders by index into
 * entries_, so it must not change between gather() and the end of report(). Colliders and bodies
 * are held as plain pointers and have to be removed before they are freed. The overlap queries
 * read the live colliders instead of the entries.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

std::weak_ptr<Physics2D> Physics2D::current_;

namespace {
const std::string platformTag = "platform";

// The lower id goes in the upper half, so ids 7 and 3 give the same key in either order: 3 << 32 |
// 7.
uint64_t pairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

// The x extent of a shape, widened past any rounding of the exact tests so the sweep never drops a
// pair they would accept; NaN when the extent cannot be compared.
std::pair<float, float> spanOf(const Collider2D::Shape& s) {
    // A box at x = 100 with half width 1 gets a slack of 101 * 1e-5 = 0.00101, so its span runs
    // from about 98.999 to 101.001.
    const float reach = std::fabs(s.circle ? s.radius : s.halfWidth);
    const float slack = (std::fabs(s.x) + reach) * 1e-5f;
    return {s.x - reach - slack, s.x + reach + slack};
}
} // namespace

Physics2D::Physics2D(Engine& engine) : engine_(&engine) {
}

Physics2D& Physics2D::install() {
    Engine& engine = Engine::current();
    // A world that outlived its engine is not reused: the engine pointer has to match as well.
    if (auto world = current_.lock(); world && world->engine_ == &engine) return *world;
    // The hook owns the world, so it ends with its engine and a later engine gets a fresh one.
    auto world = std::make_shared<Physics2D>(engine);
    current_ = world;
    engine.addStageHook(FrameStage::Physics, [world] { world->step(Time::deltaTime()); });
    return *world;
}

// Unlike install(), creates nothing: null without an engine or before the current one has a world.
Physics2D* Physics2D::find() {
    if (!Engine::exists()) return nullptr;
    auto world = current_.lock();
    return world && world->engine_ == &Engine::current() ? world.get() : nullptr;
}

void Physics2D::add(Collider2D& c) {
    // A second add would list the collider twice and so pair it twice.
    if (!c.world_.expired()) return;
    colliders_.push_back(&c);
    c.world_ = weak_from_this();
    c.bodyKnown_ = false;
}

void Physics2D::remove(Collider2D& c) {
    std::erase(colliders_, &c);
    // Its pairs count as new when it comes back.
    c.leftAt_ = pairs_.stamp();
    c.world_.reset();
}

void Physics2D::add(Rigidbody2D& b) {
    if (!b.world_.expired()) return;
    bodies_.push_back(&b);
    b.world_ = weak_from_this();
    bodySlotsStale_ = true;
    forgetBodies();
}

void Physics2D::remove(Rigidbody2D& b) {
    std::erase(bodies_, &b);
    b.world_.reset();
    // Marks a body without a slot, so gather() does not index with a stale one.
    b.slot_ = ~0u;
    bodySlotsStale_ = true;
    forgetBodies();
}

// A body that joins or leaves may be the nearest one above any collider, so every cached answer is
// dropped.
void Physics2D::forgetBodies() {
    for (Collider2D* c : colliders_)
        c->bodyKnown_ = false;
}

// `body` is written only when the collider is active and enabled. A collider without a body takes
// part on its own.
bool Physics2D::takesPart(const Collider2D& c, Rigidbody2D*& body) {
    if (!c.isActiveAndEnabled()) return false;
    body = c.attachedRigidbody();
    return !body || body->simulated_;
}

void Physics2D::step(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative times. Pending
    // forces then wait for the next real step.
    if (!(dt > 0.0f)) return;
    gather();
    for (std::size_t k = 0; k < bodies_.size(); ++k)
        integrate(*bodies_[k], k, dt);
    findContacts();
    report();
}

void Physics2D::gather() {
    entries_.clear();
    for (Collider2D* c : colliders_) {
        Entry e;
        if (!takesPart(*c, e.body)) continue;
        e.collider = c;
        e.object = &c->gameObject();
        e.shape = c->worldShape();
        e.trigger = c->isTrigger_;
        e.floor = !c->isTrigger_ && e.object->compareTag(platformTag);
        entries_.push_back(e);
    }
    // Who owns which entry and which are floors, so a body looks at its own entries and the floors only.
    if (bodySlotsStale_) {
        // Removing a body shifts those behind it, so slots are numbered afresh to match bodies_
        // again.
        for (std::size_t k = 0; k < bodies_.size(); ++k)
            bodies_[k]->slot_ = static_cast<uint32_t>(k);
        bodySlotsStale_ = false;
    }
    const std::size_t n = entries_.size();
    // 0 stands for "no body", so slots are stored one higher.
    entryBody_.assign(n, 0);
    bodyStart_.assign(bodies_.size() + 1, 0);
    floors_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = entries_[i];
        if (e.floor) floors_.push_back(static_cast<uint32_t>(i));
        if (!e.body) continue;
        const uint32_t slot = e.body->slot_;
        if (slot == ~0u) continue;
        entryBody_[i] = slot + 1;
        ++bodyStart_[slot + 1];
    }
    // Running sums turn the counts into start positions. If entries 0 to 3 belong to bodies 1, 0,
    // none and 1, bodyStart_ becomes {0, 1, 3} and bodyEntries_ {1, 0, 3}: body k owns the range
    // from bodyStart_[k] up to bodyStart_[k + 1].
    for (std::size_t k = 1; k < bodyStart_.size(); ++k)
        bodyStart_[k] += bodyStart_[k - 1];
    bodyEntries_.resize(bodyStart_.back());
    std::vector<uint32_t>& next = spanScratch_;
    // Write positions that advance as entries are placed; a copy, because integrate() still needs
    // the starts themselves.
    next.assign(bodyStart_.begin(), bodyStart_.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        if (entryBody_[i] != 0) bodyEntries_[next[entryBody_[i] - 1]++] = static_cast<uint32_t>(i);
}

// Updates the velocity first and moves by the new one: from rest, under a gravity of -10 with
// scale 1 and dt 0.1, v.y becomes -1 and the body falls 0.1 in this same step.
void Physics2D::integrate(Rigidbody2D& body, std::size_t slot, float dt) {
    if (!body.simulated_ || !body.isActiveAndEnabled()) {
        body.grounded_ = false;
        return;
    }
    const bool freezeX = hasConstraint(body.constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = hasConstraint(body.constraints_, RigidbodyConstraints2D::FreezePositionY);
    const bool freezeRotation = hasConstraint(body.constraints_, RigidbodyConstraints2D::FreezeRotation);

    Vec3 v = body.velocity_;
    // A kinematic body ignores gravity and forces but still moves by its velocity. A mass of zero
    // or less counts as 1, which avoids dividing by zero.
    if (!body.isKinematic_) {
        const float mass = body.mass_ > 0.0f ? body.mass_ : 1.0f;
        v += gravity_ * (body.gravityScale_ * dt);
        v += body.pendingForce_ * (dt / mass);
    }
    // Cleared after use, or one addForce would push again at each later step.
    body.pendingForce_ = Vec3::zero();
    if (freezeX) v.x = 0.0f;
    if (freezeY) v.y = 0.0f;
    if (freezeRotation) body.angularVelocity_ = 0.0f;

    const uint32_t* own = bodyEntries_.data() + bodyStart_[slot];
    const uint32_t* ownEnd = bodyEntries_.data() + bodyStart_[slot + 1];
    float dx = v.x * dt;
    float dy = v.y * dt;
    bool grounded = false;
    // A rising body skips the floor test, so it can jump up through a platform from below.
    if (!body.isKinematic_ && !freezeY && v.y <= 0.0f) {
        // A body with no solid collider rests by its triggers, so a pickup that only has one still lands.
        bool hasSolid = false;
        for (const uint32_t* i = own; i != ownEnd; ++i)
            if (!entries_[*i].trigger) hasSolid = true;
        float lift = -std::numeric_limits<float>::infinity();
        for (const uint32_t* i = own; i != ownEnd; ++i) {
            const Entry& e = entries_[*i];
            if (hasSolid && e.trigger) continue;
            const float bottom = e.shape.minY();
            const float newBottom = bottom + dy;
            const float left = e.shape.minX() + dx;
            const float right = e.shape.maxX() + dx;
            for (const uint32_t f : floors_) {
                // A floor that has a body of its own is seen at its new place if that body was
                // integrated earlier in this step, otherwise at its old one.
                const Entry& p = entries_[f];
                if (p.body == &body) continue;
                // Side edges that merely touch do not carry the body.
                if (right <= p.shape.minX() || left >= p.shape.maxX()) continue;
                // Coming down onto the top, or sinking through it from inside: the top holds it.
                // A body wholly below the platform passes.
                const float top = p.shape.maxY();
                if (newBottom > top || bottom < p.shape.minY()) continue;
                grounded = true;
                // The largest lift wins, so the body clears the highest top found. With a bottom
                // at 1.05, dy = -0.1 and a top at 1.0, newBottom is 0.95 and the lift 0.05; dy
                // becomes -0.05 and the bottom lands at 1.0.
                lift = std::max(lift, top - newBottom);
            }
        }
        if (grounded) {
            dy += lift;
            v.y = 0.0f;
        }
    }
    if (grounded && body.friction_ > 0.0f) {
        // Friction stops at zero rather than reversing the motion. With friction 0.5, gravity 10
        // and dt 0.1, slow is 0.5: a speed of 0.3 becomes 0 and -2 becomes -1.5. dx is already
        // fixed, so the slower speed first shows in the next step's move.
        const float slow = body.friction_ * std::fabs(gravity_.y * body.gravityScale_) * dt;
        v.x = std::fabs(v.x) <= slow ? 0.0f : v.x - std::copysign(slow, v.x);
    }
    body.velocity_.x = v.x;
    body.velocity_.y = v.y;
    body.grounded_ = grounded;

    Transform& t = body.transform();
    if (dx != 0.0f || dy != 0.0f) {
        Vec3 p = t.position();
        p.x += dx;
        p.y += dy;
        t.setPosition(p);
        for (const uint32_t* i = own; i != ownEnd; ++i) {
            // The shapes were read before the move; shifting them here lets findContacts() see the
            // new place without asking the colliders again.
            entries_[*i].shape.x += dx;
            entries_[*i].shape.y += dy;
        }
    }
    if (body.angularVelocity_ != 0.0f) {
        Vec3 euler = t.localEulerAngles();
        euler.z += body.angularVelocity_ * dt;
        t.setLocalEulerAngles(euler);
    }
}

// Sweeps along x so that only entries with overlapping spans get the exact test. Entries whose
// span is NaN are kept apart and tested against the rest one by one.
void Physics2D::findContacts() {
    pairs_.nextStep();
    begun_.clear();
    spans_.clear();
    wild_.clear();
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto [lo, hi] = spanOf(entries_[i].shape);
        if (std::isnan(lo) || std::isnan(hi))
            wild_.push_back(static_cast<uint32_t>(i));
        else
            spans_.push_back({lo, hi, static_cast<uint32_t>(i)});
    }
    // NaN would break the ordering the sort relies on, which is why those entries are not in
    // spans_.
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    for (std::size_t k = 0; k < spans_.size(); ++k) {
        const Span& a = spans_[k];
        // Spans are sorted by their low end, so the first one starting past a.hi ends the search.
        // With [0, 2], [1, 3] and [5, 6], the first is tested against the second and stops at the
        // third.
        for (std::size_t m = k + 1; m < spans_.size() && spans_[m].lo <= a.hi; ++m) {
            const uint32_t b = spans_[m].entry;
            testPair(std::min(a.entry, b), std::max(a.entry, b));
        }
    }
    for (std::size_t w = 0; w < wild_.size(); ++w)
        for (std::size_t i = 0; i < n; ++i) {
            const auto other = static_cast<uint32_t>(i);
            // Two wild entries meet once, from the earlier of them in wild_.
            if (other == wild_[w] || std::find(wild_.begin(), wild_.begin() + w, other) != wild_.begin() + w)
                continue;
            testPair(std::min(wild_[w], other), std::max(wild_[w], other));
        }
    // Reports go out in the order of the all-pairs walk: by the lower entry, then the higher.
    std::sort(begun_.begin(), begun_.end());
}

void Physics2D::testPair(uint32_t i, uint32_t j) {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    // Two solids report nothing; at least one of the pair has to be a trigger.
    if (!a.trigger && !b.trigger) return;
    // Colliders of one object or one body do not report each other.
    if (a.object == b.object || (a.body && a.body == b.body)) return;
    // Boxes are nearly every pair: their test inline, the same sums as Shape::overlaps.
    const bool overlap = !a.shape.circle && !b.shape.circle
                             ? std::fabs(a.shape.x - b.shape.x) <= a.shape.halfWidth + b.shape.halfWidth &&
                                   std::fabs(a.shape.y - b.shape.y) <= a.shape.halfHeight + b.shape.halfHeight
                             : a.shape.overlaps(b.shape);
    if (!overlap) return;
    // A collider that left since the last step carries that step's stamp, so an overlap it comes
    // back to counts as new.
    const uint32_t lastStep = pairs_.stamp() - 1;
    const bool left = a.collider->leftAt_ == lastStep || b.collider->leftAt_ == lastStep;
    // see() runs for lasting overlaps too, as it stamps the pair for the next step. A pair that
    // overlaps at steps 5, 6 and 7 is reported at 5 only.
    if (!pairs_.see(pairKey(a.collider->id_, b.collider->id_), left)) begun_.emplace_back(i, j);
}

void Physics2D::report() {
    // By index, and nothing here is freed before the frame's end. A handler that switches off either
    // collider of a later pair cancels that pair's report (a coin taken once is not taken again).
    for (std::size_t k = 0; k < begun_.size(); ++k) {
        Collider2D& a = *entries_[begun_[k].first].collider;
        Collider2D& b = *entries_[begun_[k].second].collider;
        Rigidbody2D* body = nullptr;
        // Asked again for each pair, since an earlier handler may have disabled a collider or
        // stopped its body being simulated. The body found is not used here.
        if (!takesPart(a, body) || !takesPart(b, body)) continue;
        deliver(a, b);
        // The second side is told even if the first side's handler has just switched a collider
        // off; deliver() checks only the receiving behaviours.
        deliver(b, a);
    }
}

void Physics2D::deliver(Collider2D& self, Collider2D& other) {
    for (Behaviour* b : self.gameObject().getComponents<Behaviour>())
        if (b->isActiveAndEnabled()) b->onTriggerEnter2D(other);
}

// Shapes are computed at the time of the call, so objects moved since the last step are found
// where they are now. Solids and triggers both count, in the order they were registered.
std::vector<Collider2D*> Physics2D::query(const Collider2D::Shape& area) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_) {
        Rigidbody2D* body = nullptr;
        if (takesPart(*c, body) && c->worldShape().overlaps(area)) hits.push_back(c);
    }
    return hits;
}

// `size` is the full width and height, and its sign does not matter. Without a world the result is
// empty.
std::vector<Collider2D*> Physics2D::overlapBox(const Vec3& center, const Vec3& size) {
    Collider2D::Shape area;
    area.x = center.x;
    area.y = center.y;
    area.halfWidth = std::fabs(size.x) * 0.5f;
    area.halfHeight = std::fabs(size.y) * 0.5f;
    const Physics2D* world = find();
    return world ? world->query(area) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::overlapCircle(const Vec3& center, float radius) {
    Collider2D::Shape area;
    area.circle = true;
    area.x = center.x;
    area.y = center.y;
    area.radius = std::fabs(radius);
    const Physics2D* world = find();
    return world ? world->query(area) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::overlapPoint(const Vec3& point) {
    // A circle of radius 0 hits whatever contains the point, edges included.
    return overlapCircle(point, 0.0f);
}
