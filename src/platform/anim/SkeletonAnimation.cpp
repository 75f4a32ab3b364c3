/*
 * Plays one clip of a figure as a clock that fires events and completion in order; pose works out
 * the bones from the clip name and time when asked. Both play and setData reset the playback state
 * and raise serial_, which advance checks after each listener. clip_ points into the figure that
 * data_ holds, so the two must change together.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Log.h"

namespace {
// A tiny clip under a long frame must not spin the frame forever.
constexpr int maxLoopsPerFrame = 64;
} // namespace

SkeletonAnimation::SkeletonAnimation(const std::string& figure) {
    setFigure(figure);
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) {
    setData(std::move(data));
}

void SkeletonAnimation::setFigure(const std::string& figure) {
    setData(SkeletonData::load(figure));
}

// Replacing data_ may free the old figure, so clip_ is cleared with it. Listeners and time scale
// are kept. With null data, play finds no clip and pose returns a default pose.
void SkeletonAnimation::setData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    clip_ = nullptr;
    clipName_.clear();
    loop_ = false;
    complete_ = false;
    time_ = 0.0;
    nextEvent_ = 0;
    ++serial_;
}

bool SkeletonAnimation::hasClip(const std::string& clip) const {
    return data_ && data_->find(clip);
}

bool SkeletonAnimation::play(const std::string& clip, bool loop) {
    const SkeletonData::Clip* found = data_ ? data_->find(clip) : nullptr;
    if (!found) {
        Log::error("SkeletonAnimation: " + (data_ ? data_->source() : std::string("no figure")) +
                   " has no clip '" + clip + "'");
        return false;
    }
    clip_ = found;
    clipName_ = clip;
    loop_ = loop;
    complete_ = false;
    time_ = 0.0;
    nextEvent_ = 0;
    ++serial_;
    return true;
}

bool SkeletonAnimation::setAnimation(int, const std::string& clip, bool loop) {
    return play(clip, loop);
}

SkeletonPose SkeletonAnimation::pose() const {
    if (!data_) return {};
    return SkeletonPose::of(*data_, clipName_, static_cast<float>(time_));
}

void SkeletonAnimation::advance(float dt) {
    if (!clip_ || complete_) return;
    const double step = static_cast<double>(dt) * std::max(timeScale_, 0.0f);
    if (!(step > 0.0)) return;
    // Held here so a listener that swaps the figure cannot free the clip under us.
    const std::shared_ptr<const SkeletonData> keep = data_;
    const SkeletonData::Clip& clip = *clip_;
    // Copied because an event listener's play would overwrite clipName_.
    const std::string name = clipName_;
    const uint64_t serial = serial_;
    // Disabling the component in a listener ends the frame's work just as a new play does.
    const auto interrupted = [&] { return serial != serial_ || !isActiveAndEnabled(); };

    double target = time_ + step;
    for (int loops = 0; loops < maxLoopsPerFrame; ++loops) {
        // Capped at the clip's length, so an event placed exactly at the end still fires, before
        // the complete listener.
        const double end = std::min<double>(target, clip.length);
        while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= end) {
            // The index moves on before the listener runs; moving it afterwards would spoil the
            // reset to 0 made by a listener's play.
            const SkeletonData::Event& event = clip.events[nextEvent_++];
            // A listener that reads currentTime sees the event's own time, not the frame's target.
            time_ = event.time;
            if (onEvent_) {
                const EventListener listener = onEvent_; // it may replace itself
                listener(event.name);
                if (interrupted()) return;
            }
        }
        if (target < clip.length) {
            time_ = target;
            return;
        }
        time_ = clip.length;
        if (!loop_) complete_ = true;
        if (onComplete_) {
            const CompleteListener listener = onComplete_;
            listener(name);
            if (interrupted()) return;
        }
        if (!loop_) return;
        // With length 0.8, time 0.7 and step 0.3, the target is 1.0; about 0.2 is carried over,
        // and the next pass fires the events up to there.
        target -= clip.length;
        time_ = 0.0;
        nextEvent_ = 0;
    }
    // The rest of a frame that long is dropped; the clip goes on from its start.
}

void SkeletonAnimation::onEnable() {
    AnimationSystem::install().add(*this);
}

void SkeletonAnimation::onDisable() {
    if (AnimationSystem* system = AnimationSystem::find()) system->remove(*this);
}
