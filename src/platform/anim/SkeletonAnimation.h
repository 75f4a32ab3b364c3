#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/core/Behaviour.h"

// Stands in for a skeletal animation: which clip of the figure plays, how far in, and the clip's named
// events. Advanced in the frame's Animation stage by game time × timeScale while active and enabled.
// Each event fires once when the clip's time reaches it (several in order when one frame passes many);
// at the end of a clip the complete listener runs, and a looping clip starts over and fires again.
// A listener may play another clip: the rest of the old clip's frame is dropped.
class SkeletonAnimation : public Behaviour {
  public:
    using EventListener = std::function<void(const std::string& event)>;
    using CompleteListener = std::function<void(const std::string& clip)>;

    SkeletonAnimation() = default;
    // Loads assets/animations/<figure>.json (ContentError when missing or broken).
    explicit SkeletonAnimation(const std::string& figure);
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    void setFigure(const std::string& figure);
    // Stops the current clip.
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    // Starts the clip from 0, also when it is already playing. An unknown clip is logged as an error and
    // changes nothing (false).
    bool play(const std::string& clip, bool loop);
    // One track only: `track` is ignored.
    bool setAnimation(int track, const std::string& clip, bool loop);
    bool hasClip(const std::string& clip) const;

    const std::string& currentClip() const { return clipName_; }
    float currentTime() const { return static_cast<float>(time_); }
    bool isLooping() const { return loop_; }
    // A clip that does not loop has reached its end.
    bool isComplete() const { return complete_; }
    // The bones as the current clip poses them now (the rest pose before any clip plays).
    SkeletonPose pose() const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // One listener each; setting one replaces the last.
    void setOnEvent(EventListener listener) { onEvent_ = std::move(listener); }
    void setOnComplete(CompleteListener listener) { onComplete_ = std::move(listener); }

    // The Animation stage's step; dt is game time.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

  private:
    float timeScale_ = 1.0f;
    EventListener onEvent_;
    CompleteListener onComplete_;
    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Clip* clip_ = nullptr;
    std::string clipName_;
    bool loop_ = false;
    bool complete_ = false;
    double time_ = 0.0;
    std::size_t nextEvent_ = 0;
    uint64_t serial_ = 0; // changes with every play, so a listener's play ends the old clip's frame
};
