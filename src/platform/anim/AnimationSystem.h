#pragma once
#include <memory>
#include <vector>

class Animator;
class Engine;
class SkeletonAnimation;

// Advances the live skeletal animations and state animators of the current engine in its Animation
// stage, in the order they became live. One made during the stage starts on the next frame.
class AnimationSystem {
  public:
    explicit AnimationSystem(Engine& engine) : engine_(&engine) {}
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Made and hooked on the first call for each engine.
    static AnimationSystem& install();
    static AnimationSystem* find();

    void add(SkeletonAnimation& a);
    void remove(SkeletonAnimation& a);
    void add(Animator& a);
    void remove(Animator& a);
    void step(float dt, float unscaledDt);

  private:
    template <class T> static void removeFrom(std::vector<T*>& list, T& item, bool walking);

    static std::weak_ptr<AnimationSystem> current_;

    Engine* engine_;
    std::vector<SkeletonAnimation*> skeletons_;
    std::vector<Animator*> animators_;
    bool walking_ = false; // removals leave a gap until the walk ends
};
