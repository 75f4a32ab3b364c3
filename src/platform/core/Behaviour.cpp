#include "platform/core/Behaviour.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

uint64_t Behaviour::nextRoutineId_ = 1;

namespace {
Routine invokeAfter(std::function<void()> fn, float delay) {
    co_await WaitForSeconds{delay};
    fn();
}

Routine invokeEvery(std::function<void()> fn, float delay, float period) {
    // Aim at absolute times so frame rounding does not pile up over many periods.
    double next = Time::timeAsDouble() + (delay > 0.0f ? delay : 0.0f);
    for (;;) {
        co_await WaitForSeconds{static_cast<float>(next - Time::timeAsDouble())};
        fn();
        next += period;
    }
}
} // namespace

Behaviour::~Behaviour() {
    // The engine stops everything before it frees an object; this only guards a behaviour freed otherwise.
    for (auto& r : routines_)
        if (r->frame) std::exchange(r->frame, {}).destroy();
}

GameObject& Behaviour::gameObject() const {
    if (!gameObject_) throw std::logic_error("Behaviour used before it was added to an object");
    return *gameObject_;
}

Transform& Behaviour::transform() const {
    return gameObject().transform();
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) syncState();
}

bool Behaviour::isActiveAndEnabled() const {
    return gameObject_ && enabled_ && !gameObject_->destroyed_ && gameObject_->activeInHierarchy();
}

template <class F> void Behaviour::runHook(F&& hook) {
    Engine& engine = Engine::current();
    ++engine.hookDepth_;
    try {
        hook();
    } catch (...) {
        --engine.hookDepth_;
        throw;
    }
    --engine.hookDepth_;
}

void Behaviour::syncState() {
    GameObject& go = *gameObject_;
    if (go.awaitingBuild_) return;
    if (go.destroyed_) {
        // The engine runs onDisable/onDestroy of a dying object itself.
        stopWhere(Which::Both);
        return;
    }
    if (!awoken_ && go.activeInHierarchy()) {
        awoken_ = true;
        runHook([this] { awake(); });
    }
    // Read again: the hook above (or one nested in it) may have changed the state.
    const bool wanted = awoken_ && isActiveAndEnabled();
    if (wanted) {
        if (!live_) {
            live_ = true;
            if (!started_ && Engine::exists()) Engine::current().startsPending_ = true;
            runHook([this] { onEnable(); });
        }
        return;
    }
    stopWhere(Which::Both);
    if (live_) {
        live_ = false;
        runHook([this] { onDisable(); });
    }
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    return launch(std::move(routine), false);
}

void Behaviour::invoke(std::function<void()> fn, float delay) {
    launch(invokeAfter(std::move(fn), delay), true);
}

void Behaviour::invokeRepeating(std::function<void()> fn, float delay, float period) {
    if (!(period > 0.0f)) throw std::invalid_argument("invokeRepeating: the period must be above 0");
    launch(invokeEvery(std::move(fn), delay, period), true);
}

RoutineHandle Behaviour::launch(Routine routine, bool isInvoke) {
    if (!routine) return {};
    if (!isActiveAndEnabled()) {
        Log::warning(std::string(isInvoke ? "invoke" : "startRoutine") + " on '" +
                     (gameObject_ ? gameObject_->name() : std::string("?")) +
                     "' refused: the behaviour is not active and enabled");
        return {};
    }
    compact();
    if (!hadRoutines_) {
        hadRoutines_ = true;
        if (Engine::exists()) ++Engine::current().walkChanges_;
    }
    auto owned = std::make_unique<Running>();
    owned->id = nextRoutineId_++;
    owned->frame = routine.release();
    owned->isInvoke = isInvoke;
    Running& r = *owned;
    routines_.push_back(std::move(owned));
    const RoutineHandle handle{r.id};
    resume(r);
    return handle;
}

void Behaviour::resume(Running& r) {
    r.resuming = true;
    runHook([&r] { r.frame.resume(); }); // cannot throw: errors are kept in the promise
    r.resuming = false;
    if (!r.stopRequested && !r.frame.done()) return;
    const std::exception_ptr error = r.frame.promise().error();
    finish(r);
    compact();
    if (error) std::rethrow_exception(error);
}

void Behaviour::finish(Running& r) {
    r.stopRequested = false;
    // Cleared first: the frame's locals may run code that stops routines again while it is destroyed.
    if (r.frame) std::exchange(r.frame, {}).destroy();
}

void Behaviour::stop(Running& r) {
    if (!r.frame) return;
    if (r.resuming)
        r.stopRequested = true; // can't free a frame that is running; resume() frees it at its next wait
    else
        finish(r);
}

void Behaviour::stopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : routines_)
        if (r->id == handle.id && !r->isInvoke) stop(*r);
    compact();
}

void Behaviour::stopAllRoutines() {
    stopWhere(Which::Routines);
}
void Behaviour::cancelInvoke() {
    stopWhere(Which::Invokes);
}

void Behaviour::stopWhere(Which which) {
    // By index: destroying a frame may start or stop routines of this behaviour.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Running& r = *routines_[i];
        if (which == Which::Both || r.isInvoke == (which == Which::Invokes)) stop(r);
    }
    compact();
}

bool Behaviour::isRoutineRunning(RoutineHandle handle) const {
    return handle && std::any_of(routines_.begin(), routines_.end(), [&](const auto& r) {
               return r->id == handle.id && !r->isInvoke && r->frame && !r->stopRequested;
           });
}

bool Behaviour::isInvoking() const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [](const auto& r) { return r->isInvoke && r->frame && !r->stopRequested; });
}

void Behaviour::compact() {
    // Never while the routine stage walks the list by index, nor a routine that is running.
    if (walkingRoutines_ > 0) return;
    std::erase_if(routines_, [](const auto& r) { return !r->frame && !r->resuming; });
}

void Behaviour::resumeRoutines() {
    ++walkingRoutines_;
    try {
        // Routines started during this walk are visited too; they began waiting this frame, so they sleep.
        for (std::size_t i = 0; i < routines_.size() && live_; ++i) {
            Running& r = *routines_[i];
            if (!r.frame || r.resuming || !r.frame.promise().canResume()) continue;
            resume(r);
        }
    } catch (...) {
        --walkingRoutines_;
        compact();
        throw;
    }
    --walkingRoutines_;
    compact();
}
