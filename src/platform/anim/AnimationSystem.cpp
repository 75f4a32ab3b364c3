/*
 * Keeps the lists of enabled skeleton animations and animators and advances them in the engine's
 * Animation stage, skeletons first. Components join through install when enabled and leave through
 * find when disabled. The lists hold bare pointers and own nothing, so a component must be removed
 * before it is destroyed.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

// Weak, so that this pointer does not keep a system alive once its engine's hook is gone.
std::weak_ptr<AnimationSystem> AnimationSystem::current_;

AnimationSystem& AnimationSystem::install() {
    Engine& engine = Engine::current();
    if (auto system = current_.lock(); system && system->engine_ == &engine) return *system;
    // The hook owns it, so it ends with its engine.
    auto system = std::make_shared<AnimationSystem>(engine);
    current_ = system;
    engine.addStageHook(FrameStage::Animation,
                        [system] { system->step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    return *system;
}

AnimationSystem* AnimationSystem::find() {
    if (!Engine::exists()) return nullptr;
    auto system = current_.lock();
    return system && system->engine_ == &Engine::current() ? system.get() : nullptr;
}

// Erasing during the walk would shift later entries down and make the index loop skip one, so the
// slot is nulled and swept up after the walk.
template <class T> void AnimationSystem::removeFrom(std::vector<T*>& list, T& item, bool walking) {
    const auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    if (walking)
        *it = nullptr;
    else
        list.erase(it);
}

void AnimationSystem::add(SkeletonAnimation& a) {
    if (std::find(skeletons_.begin(), skeletons_.end(), &a) == skeletons_.end()) skeletons_.push_back(&a);
}

void AnimationSystem::remove(SkeletonAnimation& a) {
    removeFrom(skeletons_, a, walking_);
}

void AnimationSystem::add(Animator& a) {
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}

void AnimationSystem::remove(Animator& a) {
    removeFrom(animators_, a, walking_);
}

void AnimationSystem::step(float dt, float unscaledDt) {
    walking_ = true;
    try {
        // Taken before the loop: a skeleton added meanwhile lands past this count and waits.
        // Indexing also survives a push_back that reallocates the list.
        const std::size_t skeletons = skeletons_.size();
        for (std::size_t i = 0; i < skeletons; ++i)
            if (SkeletonAnimation* a = skeletons_[i]) a->advance(dt);
        const std::size_t animators = animators_.size();
        for (std::size_t i = 0; i < animators; ++i)
            if (Animator* a = animators_[i]) a->advance(dt, unscaledDt);
    } catch (...) {
        // A listener's exception gets the same cleanup, or walking_ would stay set.
        walking_ = false;
        std::erase(skeletons_, nullptr);
        std::erase(animators_, nullptr);
        throw;
    }
    walking_ = false;
    std::erase(skeletons_, nullptr);
    std::erase(animators_, nullptr);
}
