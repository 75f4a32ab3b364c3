#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/NextFrame.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/core/WaitForSecondsRealtime.h"
#include "platform/core/WaitUntil.h"

// A timed sequence written as one function:
//
//     Routine Intro::play() {
//         co_await WaitForSeconds{1};
//         cover->setActive(false);
//         co_await WaitForSeconds{0.1f};
//         ...
//     }
//
// and run with `startRoutine(play())`. Nothing runs until it is started; its owner resumes it once per
// frame in the routine stage when what it waits for has come. Prefer member functions: a lambda's captures
// live in the lambda, not in the routine, and are gone by the first wait.
class Routine {
  public:
    class promise_type {
        enum class Kind { None, GameTime, RealTime, Frame, Condition };
        struct Pause {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

      public:
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error_ = std::current_exception(); }

        // Only these can be awaited; anything else is a compile error, not a silent hang.
        Pause await_transform(WaitForSeconds w) { return waitFor(Kind::GameTime, w.seconds); }
        Pause await_transform(WaitForSecondsRealtime w) { return waitFor(Kind::RealTime, w.seconds); }
        Pause await_transform(NextFrame) {
            beginWait(Kind::Frame);
            return Pause{false};
        }
        Pause await_transform(WaitUntil w) {
            if (!w.condition || w.condition()) return Pause{true};
            beginWait(Kind::Condition);
            condition_ = std::move(w.condition);
            return Pause{false};
        }

        // True when the wait is over. Never in the frame the wait began, so a loop of waits always yields.
        bool canResume() const;
        std::exception_ptr error() const { return error_; }

      private:
        Pause waitFor(Kind kind, float seconds);
        void beginWait(Kind kind);

        Kind kind_ = Kind::None;
        double until_ = 0.0;
        uint64_t frame_ = 0;
        std::function<bool()> condition_;
        std::exception_ptr error_;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to its runner (Behaviour), which destroys it.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};
