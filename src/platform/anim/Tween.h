#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenRunner.h"
#include "platform/core/Vec3.h"

class GameObject;

// Moves an object to a point over a time, after a delay, along an easing (OutQuad unless set), in game
// time, then runs its on-complete callback. The start point is taken when the delay ends. A Tween is a
// handle: copies refer to the same tween, and it stays safe to use after the tween ended.
//   Tween::move(hero, {x + 0.3f, y, 0}, 0.2f).setDelay(0.3f).setEase(Ease::Linear);
class Tween {
  public:
    Tween() = default;

    // To a world position.
    static Tween move(GameObject& target, const Vec3& to, float duration);
    static Tween moveLocal(GameObject& target, const Vec3& to, float duration);
    // Any value; `apply` gets each frame's value. Ends with its owner.
    static Tween value(GameObject& owner, float from, float to, float duration,
                       std::function<void(float)> apply);

    // Set these in the frame the tween is made, before it starts.
    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    Tween& onComplete(std::function<void()> callback);
    // Real time instead of game time (screens over a paused game).
    Tween& setUnscaled(bool unscaled = true);

    // Stops it where it is, without its callback.
    void kill();
    bool isActive() const;

    // Stop, without callbacks, the tweens of one object, or all of them.
    static void stopAll(GameObject& target);
    static void stopAllTweens();
    static bool isTweening(const GameObject& target);
    static std::size_t activeCount();

  private:
    static Tween start(std::shared_ptr<TweenRunner::Job> job);
    std::shared_ptr<TweenRunner::Job> job_;
};
