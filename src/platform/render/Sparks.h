#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Color.h"

// Short bursts of sparks in the world (blows, skills, pickups). Only looks: the sparks' paths are fixed
// by their index, so nothing here draws on the game's random numbers.
class Sparks : public Behaviour {
  public:
    static constexpr float lifeTime = 0.45f;

    struct Burst {
        Vec3 at;
        Color color;
        int count = 8;
        float start = 0.0f; // game time it began
        float size = 1.0f;  // spread in world units
    };

    // The bursts of the level scene; none outside a level.
    static Sparks* current() { return current_.get(); }

    Sparks();
    ~Sparks() override;

    void burst(Vec3 at, Color color, int count = 8, float size = 1.0f);
    // A small burst where something was picked up, when a level is on.
    static void pickedUp(Vec3 at, Color color);
    // The bursts still under way.
    const std::vector<Burst>& bursts() const { return bursts_; }
    // Seconds since the burst began.
    static float age(const Burst& b);

    void update() override;

  private:
    std::vector<Burst> bursts_;
    static Current<Sparks> current_;
};
