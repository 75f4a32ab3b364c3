#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec3.h"

class Engine;

// Runs the tweens of the current engine in its Tweens stage, in the order they were made; a tween made
// during the stage starts on the next frame. A tween whose object is gone is dropped.
class TweenRunner {
  public:
    explicit TweenRunner(Engine& engine) : engine_(&engine) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& install();
    static TweenRunner* find();

    std::size_t activeCount() const;
    void step(float dt, float unscaledDt);

  private:
    // Tween is the handle to one job; only it makes and reads them.
    friend class Tween;

    struct Job {
        enum class Kind { Position, LocalPosition, Value };
        Kind kind = Kind::Position;
        Handle<GameObject> target;
        Vec3 from = Vec3::zero();
        Vec3 to = Vec3::zero();
        float fromValue = 0.0f;
        float toValue = 0.0f;
        std::function<void(float)> apply; // Value tweens
        float duration = 0.0f;
        float delay = 0.0f;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        std::function<void()> onComplete;
        double elapsed = 0.0;
        bool started = false;  // the delay is over and `from` was taken
        bool finished = false; // done or stopped
    };

    void add(std::shared_ptr<Job> job);
    // Without their callbacks; they stay where they are.
    void stopWhere(const std::function<bool(const Job&)>& match);
    bool anyActive(const std::function<bool(const Job&)>& match) const;
    void compact();
    static void advance(Job& job, float dt, float unscaledDt);

    static std::weak_ptr<TweenRunner> current_;

    Engine* engine_;
    std::vector<std::shared_ptr<Job>> jobs_;
    bool walking_ = false;
};
