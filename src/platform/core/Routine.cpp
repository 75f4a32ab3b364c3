#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace {
// Float frame times summed in double land a hair off exact sums; a wait of 1 s after 60 steps of 1/60 is
// over.
constexpr double kTimeSlack = 1e-5;
} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::beginWait(Kind kind) {
    kind_ = kind;
    frame_ = Time::frameCount();
    condition_ = nullptr;
}

Routine::promise_type::Pause Routine::promise_type::waitFor(Kind kind, float seconds) {
    beginWait(kind);
    // NaN and negative waits are one frame.
    const double s = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    until_ = (kind == Kind::GameTime ? Time::timeAsDouble() : Time::unscaledTimeAsDouble()) + s;
    return Pause{false};
}

bool Routine::promise_type::canResume() const {
    if (Time::frameCount() <= frame_) return false;
    switch (kind_) {
    case Kind::GameTime:
        return Time::timeAsDouble() + kTimeSlack >= until_;
    case Kind::RealTime:
        return Time::unscaledTimeAsDouble() + kTimeSlack >= until_;
    case Kind::Condition:
        return condition_();
    case Kind::None:
    case Kind::Frame:
        return true;
    }
    return true;
}
