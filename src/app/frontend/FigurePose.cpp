/*
 * Turns a clip's name and a moment in it into limb angles and body offsets. The name picks a kind,
 * and that kind's case fills in its fields while the others keep the header's defaults. Idle,
 * walk, fly and spin run on raw time and so repeat, while the rest follow a clamped progress and
 * hold their end pose. Nothing is kept between calls, so equal arguments give equal poses.
 */
#include "app/frontend/FigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

bool contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

// Eases from 0 to 1 with no jolt at either end. The clamp lets the phases below pass values
// outside 0..1: a phase not yet begun gives 0, a finished one stays at 1.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

FigurePose::Kind FigurePose::kindOf(const std::string& clip) {
    std::string name = clip;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Order matters: "dead" before anything, "rotation" before the attack words.
    if (contains(name, "die") || contains(name, "dead") || contains(name, "death")) return Kind::Die;
    if (contains(name, "hit") || contains(name, "hurt")) return Kind::Hit;
    if (contains(name, "rotation") || contains(name, "spin")) return Kind::Spin;
    // Tested before the movement words, so "jump_attack" is an attack and not a jump.
    for (const char* w : {"attack", "att", "punch", "skill", "combo", "shoot", "power", "cast"})
        if (contains(name, w)) return Kind::Attack;
    if (contains(name, "jump")) return Kind::Jump;
    if (contains(name, "fly")) return Kind::Fly;
    if (contains(name, "move") || contains(name, "walk") || contains(name, "run")) return Kind::Walk;
    return Kind::Idle;
}

FigurePose FigurePose::of(const std::string& clip, float time, float length) {
    FigurePose p;
    p.kind = kindOf(clip);
    time = std::max(0.0f, time);
    // Progress through a one-shot clip; clips of unknown length take a nominal second.
    const float span = length > 0.0f ? length : 1.0f;
    const float u = std::clamp(time / span, 0.0f, 1.0f);
    p.backArm = -8.0f;
    p.frontArm = 8.0f;
    switch (p.kind) {
    case Kind::Idle: {
        const float s = std::sin(time * twoPi / 1.4f);
        p.bob = 0.012f * s;
        p.frontArm = 10.0f + 4.0f * s;
        p.backArm = -10.0f - 4.0f * s;
        p.frontLeg = 4.0f;
        p.backLeg = -4.0f;
        break;
    }
    case Kind::Fly:
    case Kind::Walk: {
        // One stride per clip loop, or per 0.7 s when the clip is unknown.
        const float stride = length > 0.0f ? length : 0.7f;
        // Arms swing against the legs. With a 0.8 s clip, 0.2 s gives s = 1: front leg 30, front
        // arm -25. The bob peaks twice a stride, as the legs pass each other.
        const float s = std::sin(time * twoPi / stride);
        p.frontLeg = 30.0f * s;
        p.backLeg = -30.0f * s;
        p.frontArm = -25.0f * s;
        p.backArm = 25.0f * s;
        p.bob = 0.02f * std::fabs(std::cos(time * twoPi / stride));
        p.lean = 6.0f;
        if (p.kind == Kind::Fly) p.bob += 0.08f + 0.03f * s;
        break;
    }
    case Kind::Attack: {
        // Wind up for the first third, thrust to full reach, then recover.
        const float wind = smooth(u / 0.3f);
        const float thrust = smooth((u - 0.3f) / 0.2f);
        const float recover = smooth((u - 0.75f) / 0.25f);
        // Stays at 1 between u = 0.5 and 0.75, the held reach, then falls back to 0.
        const float out = thrust * (1.0f - recover);
        p.reach = out;
        // The (1 - thrust) factor fades the wind-up out for good. The arm goes from 10 to -40 at u
        // = 0.3, to 90 at 0.5, and back to 10 at the end.
        p.frontArm = 10.0f - 50.0f * wind * (1.0f - thrust) + 80.0f * out;
        p.frontElbow = 70.0f * wind * (1.0f - thrust);
        p.backArm = -20.0f - 25.0f * out;
        p.lean = -6.0f * wind * (1.0f - thrust) + 14.0f * out;
        p.shift = 0.08f * out;
        p.frontLeg = 22.0f * out;
        p.backLeg = -18.0f * out;
        break;
    }
    case Kind::Spin: {
        // Two turns a second whatever the clip's length: 0.6 s is 432 degrees, wrapped to 72.
        p.spin = std::fmod(time * 720.0f, 360.0f);
        p.frontArm = 85.0f;
        p.backArm = -85.0f;
        p.frontLeg = 10.0f;
        p.backLeg = -10.0f;
        p.reach = 1.0f;
        break;
    }
    case Kind::Jump: {
        // Rises from 0 to 1 at mid-clip and returns to 0, so the limbs spread and close again.
        const float arc = std::sin(u * std::numbers::pi_v<float>);
        p.frontLeg = 35.0f * arc;
        p.backLeg = -20.0f * arc;
        p.frontArm = 60.0f * arc;
        p.backArm = -50.0f * arc;
        p.lean = 8.0f * arc;
        break;
    }
    case Kind::Hit: {
        // Knocked back at once, then settles.
        const float k = 1.0f - smooth(u);
        p.lean = -22.0f * k;
        p.shift = -0.1f * k;
        p.frontArm = 35.0f * k;
        p.backArm = -45.0f * k;
        p.frontLeg = 12.0f * k;
        p.backLeg = -6.0f * k;
        break;
    }
    case Kind::Die: {
        // Topples over the first 60% of the clip and stays down.
        const float f = smooth(u / 0.6f);
        // Halfway through the topple, at u = 0.3, the figure is tipped 45 degrees.
        p.fall = 90.0f * f;
        p.shift = -0.15f * f;
        p.frontArm = 20.0f + 60.0f * f;
        p.backArm = -20.0f + 90.0f * f;
        p.frontLeg = 10.0f * f;
        p.backLeg = -5.0f * f;
        break;
    }
    }
    return p;
}
