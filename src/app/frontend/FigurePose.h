#pragma once
#include <string>

// How a figure stands at a moment of its clip, from the clip's name and time alone: the front-end has no
// skeletal art, so each kind of clip gets a readable pose. Angles are in degrees from hanging straight
// down, positive swinging forward (the way the figure faces).
struct FigurePose {
    enum class Kind { Idle, Walk, Attack, Spin, Jump, Hit, Die, Fly };

    Kind kind = Kind::Idle;
    float bob = 0.0f;      // whole body up, in figure heights
    float lean = 0.0f;     // body tilt forward, degrees
    float shift = 0.0f;    // whole body forward, in figure heights (negative: knocked back)
    float fall = 0.0f;     // the figure tipped backwards about its feet, degrees (90: lying)
    float spin = 0.0f;     // turn about the body's middle, degrees
    float frontArm = 0.0f; // degrees
    float backArm = 0.0f;
    float frontElbow = 0.0f; // bend of the forearm from the upper arm, degrees
    float frontLeg = 0.0f;
    float backLeg = 0.0f;
    float reach = 0.0f; // 0..1 how far an attack is thrust out (an effect may be drawn at 1)

    // By substring of the clip name, ignoring case: "die"/"dead" fall, "hit"/"hurt" recoil, "rotation"
    // spins, attack words ("attack", "att", "punch", "skill", "combo", "shoot", "power") thrust, "jump",
    // "fly", "move"/"walk"/"run" swing; anything else is idle.
    static Kind kindOf(const std::string& clip);
    // `length` is the clip's length (0 when unknown); time past it holds the last pose of one-shot clips.
    static FigurePose of(const std::string& clip, float time, float length);
};
