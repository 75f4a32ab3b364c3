/*
 * Keeps the running bursts in the order they began, each stamped with its start time, and drops
 * the ones older than lifeTime on update.
 */
#include "platform/render/Sparks.h"

#include <algorithm>

#include "platform/core/Time.h"

Current<Sparks> Sparks::current_;

Sparks::Sparks() {
    current_.set(this);
}

Sparks::~Sparks() {
    current_.clear(this);
}

void Sparks::burst(Vec3 at, Color color, int count, float size) {
    // A flurry of blows would otherwise pile up bursts nobody sees.
    if (bursts_.size() >= 32) bursts_.erase(bursts_.begin());
    bursts_.push_back({at, color, count, Time::time(), size});
}

void Sparks::pickedUp(Vec3 at, Color color) {
    // A pickup at y = 2 sparks at y = 2.3, on the plane z = 0.
    if (Sparks* sparks = current()) sparks->burst({at.x, at.y + 0.3f, 0.0f}, color, 6, 0.6f);
}

float Sparks::age(const Burst& b) {
    return Time::time() - b.start;
}

void Sparks::update() {
    std::erase_if(bursts_, [](const Burst& b) { return age(b) > lifeTime; });
}
