/*
 * Builds tween jobs and hands out handles to them. Each factory fills a job and passes it to
 * start(), which shares it between the runner that advances it and the returned handle, whose
 * setters write straight into it. Stopping and querying look the runner up with find(), so they do
 * not create one.
 */
#include "platform/anim/Tween.h"

#include "platform/core/GameObject.h"

Tween Tween::start(std::shared_ptr<TweenRunner::Job> job) {
    // Passed as a copy, because the handle still needs its own reference below.
    TweenRunner::install().add(job);
    Tween tween;
    tween.job_ = std::move(job);
    return tween;
}

Tween Tween::move(GameObject& target, const Vec3& to, float duration) {
    auto job = std::make_shared<TweenRunner::Job>();
    job->kind = TweenRunner::Job::Kind::Position;
    job->target = &target;
    job->to = to;
    job->duration = duration;
    return start(std::move(job));
}

Tween Tween::moveLocal(GameObject& target, const Vec3& to, float duration) {
    auto job = std::make_shared<TweenRunner::Job>();
    job->kind = TweenRunner::Job::Kind::LocalPosition;
    job->target = &target;
    job->to = to;
    job->duration = duration;
    return start(std::move(job));
}

Tween Tween::value(GameObject& owner, float from, float to, float duration,
                   std::function<void(float)> apply) {
    auto job = std::make_shared<TweenRunner::Job>();
    job->kind = TweenRunner::Job::Kind::Value;
    job->target = &owner;
    job->fromValue = from;
    job->toValue = to;
    job->apply = std::move(apply);
    job->duration = duration;
    return start(std::move(job));
}

Tween& Tween::setDelay(float seconds) {
    // Negative and NaN delays both fail the comparison and become 0.
    if (job_) job_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    if (job_) job_->ease = ease;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    // A finished job has no further use for a callback, so storing one would only keep its
    // captures alive.
    if (job_ && !job_->finished) job_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (job_) job_->unscaled = unscaled;
    return *this;
}

void Tween::kill() {
    if (!job_ || job_->finished) return;
    const TweenRunner::Job* mine = job_.get();
    // Matched by address, so other tweens of the same object go on.
    if (TweenRunner* runner = TweenRunner::find())
        runner->stopWhere([mine](const TweenRunner::Job& job) { return &job == mine; });
    // Repeated here because the runner may have gone with its engine while this handle still holds
    // the job.
    job_->finished = true;
    job_->onComplete = nullptr;
}

// True during the delay as well, but already false inside the tween's own on-complete callback.
bool Tween::isActive() const {
    return job_ && !job_->finished;
}

void Tween::stopAll(GameObject& target) {
    if (TweenRunner* runner = TweenRunner::find())
        runner->stopWhere([&target](const TweenRunner::Job& job) { return job.target.get() == &target; });
}

void Tween::stopAllTweens() {
    if (TweenRunner* runner = TweenRunner::find())
        runner->stopWhere([](const TweenRunner::Job&) { return true; });
}

bool Tween::isTweening(const GameObject& target) {
    const TweenRunner* runner = TweenRunner::find();
    return runner &&
           runner->anyActive([&target](const TweenRunner::Job& job) { return job.target.get() == &target; });
}

std::size_t Tween::activeCount() {
    const TweenRunner* runner = TweenRunner::find();
    return runner ? runner->activeCount() : 0;
}
