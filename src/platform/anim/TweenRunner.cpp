/*
 * Keeps a list of tween jobs for one engine and advances it from a stage hook. Jobs enter through
 * add(), move on in advance() when step() runs, and leave by being marked finished, after which
 * compact() erases them. The walking_ flag holds off that erasing while step() goes through the
 * list by index, so callbacks may stop tweens freely.
 */
#include "platform/anim/TweenRunner.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

std::weak_ptr<TweenRunner> TweenRunner::current_;

TweenRunner& TweenRunner::install() {
    Engine& engine = Engine::current();
    // A live runner may still belong to another engine, so the engine is compared too.
    if (auto runner = current_.lock(); runner && runner->engine_ == &engine) return *runner;
    // The hook owns it, so it ends with its engine.
    auto runner = std::make_shared<TweenRunner>(engine);
    current_ = runner;
    engine.addStageHook(FrameStage::Tweens,
                        [runner] { runner->step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    return *runner;
}

TweenRunner* TweenRunner::find() {
    if (!Engine::exists()) return nullptr;
    auto runner = current_.lock();
    // The local reference ends on return; the hook's reference is what keeps the returned pointer
    // valid.
    return runner && runner->engine_ == &Engine::current() ? runner.get() : nullptr;
}

void TweenRunner::add(std::shared_ptr<Job> job) {
    jobs_.push_back(std::move(job));
}

void TweenRunner::stopWhere(const std::function<bool(const Job&)>& match) {
    for (const auto& job : jobs_)
        if (!job->finished && match(*job)) {
            job->finished = true;
            job->onComplete = nullptr;
        }
    // During a step, jobs are only marked, since erasing would shift the indices; step() compacts
    // at its end.
    if (!walking_) compact();
}

bool TweenRunner::anyActive(const std::function<bool(const Job&)>& match) const {
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [&](const auto& job) { return !job->finished && match(*job); });
}

std::size_t TweenRunner::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->finished; }));
}

void TweenRunner::compact() {
    std::erase_if(jobs_, [](const auto& job) { return job->finished; });
}

void TweenRunner::step(float dt, float unscaledDt) {
    walking_ = true;
    try {
        // Fixed before the walk, so jobs added by callbacks wait for the next step.
        const std::size_t count = jobs_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy: callbacks may add jobs and move the list.
            const std::shared_ptr<Job> job = jobs_[i];
            if (job->finished) continue;
            advance(*job, dt, unscaledDt);
            if (job->finished && job->onComplete) {
                // Moved to a local, so the captures are freed after the call even if a handle
                // keeps the job alive.
                const std::function<void()> callback = std::move(job->onComplete);
                job->onComplete = nullptr;
                callback();
            }
        }
    } catch (...) {
        // Left set, the flag would keep later stopWhere() calls from compacting. Jobs after the
        // throwing one miss this step.
        walking_ = false;
        compact();
        throw;
    }
    walking_ = false;
    compact();
}

void TweenRunner::advance(Job& job, float dt, float unscaledDt) {
    GameObject* obj = job.target.get();
    // Checked before the delay, so a tween whose object dies while waiting also ends without its
    // callback.
    if (!obj || obj->isDestroyed()) {
        job.finished = true;
        job.onComplete = nullptr;
        return;
    }
    job.elapsed += job.unscaled ? unscaledDt : dt;
    if (job.elapsed < job.delay) return;
    Transform& t = obj->transform();
    if (!job.started) {
        // Taken when the delay ends, so whatever moved the object meanwhile is where it starts from.
        job.started = true;
        if (job.kind == Job::Kind::Position) job.from = t.position();
        if (job.kind == Job::Kind::LocalPosition) job.from = t.localPosition();
    }
    // Time past the delay counts at once: delay 0.3, duration 0.2 and elapsed 0.4 give 0.5. A
    // duration of 0 completes on the first step after the delay.
    const double progress = job.duration > 0.0f ? (job.elapsed - job.delay) / job.duration : 1.0;
    const bool done = progress >= 1.0;
    const float e = evaluateEase(job.ease, done ? 1.0f : static_cast<float>(progress));
    switch (job.kind) {
    case Job::Kind::Position:
        // The last step sets the target itself, so rounding in the blend cannot leave the object
        // slightly off.
        t.setPosition(done ? job.to : job.from + (job.to - job.from) * e);
        break;
    case Job::Kind::LocalPosition:
        t.setLocalPosition(done ? job.to : job.from + (job.to - job.from) * e);
        break;
    case Job::Kind::Value:
        if (job.apply) job.apply(done ? job.toValue : job.fromValue + (job.toValue - job.fromValue) * e);
        break;
    }
    if (done) job.finished = true;
}
