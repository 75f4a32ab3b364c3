/*
 * Simulates the mediation service with one ad at a time. A show takes the next scripted outcome
 * and either reports a failure at once or starts a countdown, which update() runs down until end()
 * raises the closing events. Listener calls are made directly, so an answer can arrive before
 * loadInterstitial() or a show call has returned. The banner is a separate pair of flags and
 * raises no events.
 */
#include "platform/services/SimulatedAdProvider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/services/AdListener.h"

void SimulatedAdProvider::init(const std::string& appKey, const std::vector<AdUnit>&) {
    inited_ = true;
    appKey_ = appKey;
    // A real service reports availability soon after it starts.
    if (listener_) listener_->onRewardedVideoAvailabilityChanged(rewardedAvailable_);
}

void SimulatedAdProvider::setRewardedAvailable(bool available) {
    if (available == rewardedAvailable_) return;
    rewardedAvailable_ = available;
    // Before init() a change is only stored; init() then reports the current value.
    if (inited_ && listener_) listener_->onRewardedVideoAvailabilityChanged(available);
}

void SimulatedAdProvider::loadInterstitial() {
    ++interLoads_;
    if (!listener_) return;
    if (interFill_) {
        interReady_ = true;
        listener_->onInterstitialAdReady();
    } else {
        listener_->onInterstitialAdLoadFailed(errorNoFill);
    }
}

SimulatedAdProvider::Outcome SimulatedAdProvider::next(std::deque<Outcome>& queue) {
    if (queue.empty()) return Outcome::Complete;
    const Outcome o = queue.front();
    queue.pop_front();
    return o;
}

void SimulatedAdProvider::showInterstitial() {
    if (showing_ != Showing::None) return;
    ++interShows_;
    // Taken even when no interstitial is ready, so a show that fails for that reason still uses up
    // one queued outcome.
    const Outcome o = next(interOutcomes_);
    if (!interReady_ || o == Outcome::Fail || o == Outcome::Throttle) {
        interReady_ = false;
        if (listener_)
            listener_->onInterstitialAdShowFailed(o == Outcome::Throttle ? errorCapped : errorShowFailed);
        return;
    }
    interReady_ = false;
    play(Showing::Inter, o, interLength_);
    if (listener_) {
        listener_->onInterstitialAdOpened();
        listener_->onInterstitialAdShowSucceeded();
    }
}

void SimulatedAdProvider::showRewardedVideo() {
    if (showing_ != Showing::None) return;
    ++rewardShows_;
    const Outcome o = next(rewardOutcomes_);
    if (!rewardedAvailable_ || o == Outcome::Fail) {
        if (listener_) listener_->onRewardedVideoAdShowFailed(errorShowFailed);
        return;
    }
    if (o == Outcome::Throttle) {
        if (listener_) listener_->onRewardedVideoAdShowFailed(errorCapped);
        // After the failure event, so the listener hears of the capped show first and then that no
        // video is available.
        setRewardedAvailable(false);
        return;
    }
    play(Showing::Reward, o, adLength_);
    if (listener_) {
        listener_->onRewardedVideoAdOpened();
        listener_->onRewardedVideoAdStarted();
    }
}

void SimulatedAdProvider::play(Showing what, Outcome outcome, float seconds) {
    showing_ = what;
    playing_ = outcome;
    length_ = seconds;
    left_ = seconds;
}

void SimulatedAdProvider::update(float unscaledDelta) {
    if (showing_ == Showing::None || paused_) return;
    left_ -= unscaledDelta;
    if (left_ <= 0.0f) end();
}

void SimulatedAdProvider::finishNow() {
    if (showing_ != Showing::None) end();
}

void SimulatedAdProvider::closeEarly() {
    if (showing_ == Showing::None) return;
    // Only a rewarded video has an ending without a reward; an interstitial just closes.
    if (showing_ == Showing::Reward) playing_ = Outcome::Dismiss;
    end();
}

int SimulatedAdProvider::secondsLeft() const {
    if (showing_ == Showing::None) return 0;
    return static_cast<int>(std::ceil(left_));
}

void SimulatedAdProvider::end() {
    const Showing was = showing_;
    // Cleared before the listener is called, so it can start the next ad from the interstitial's
    // closed event.
    showing_ = Showing::None;
    left_ = 0.0f;
    if (!listener_) return;
    if (was == Showing::Inter) {
        listener_->onInterstitialAdClosed();
        return;
    }
    if (playing_ == Outcome::Complete) {
        listener_->onRewardedVideoAdEnded();
        listener_->onRewardedVideoAdRewarded();
    }
    listener_->onRewardedVideoAdClosed();
}

std::string SimulatedAdProvider::overlayText() const {
    if (showing_ == Showing::None) return "";
    return "Test ad \xE2\x80\x94 " + std::to_string(secondsLeft()) + " s";
}

void SimulatedAdProvider::loadBanner() {
    ++bannerLoads_;
    bannerLoaded_ = true;
}
void SimulatedAdProvider::displayBanner() {
    // A display before the load is not remembered: the banner stays hidden until displayBanner()
    // is called again after loadBanner().
    if (bannerLoaded_) bannerShown_ = true;
}
void SimulatedAdProvider::hideBanner() {
    bannerShown_ = false;
}
void SimulatedAdProvider::destroyBanner() {
    // Unlike hideBanner(), this also forgets the load, so a new loadBanner() must come before the
    // next display.
    bannerShown_ = false;
    bannerLoaded_ = false;
}
