/*
 * Takes made-up ads through create, load, show and end. The network and its Ad objects share one
 * Books, which holds the settings, the counters and the ad that plays; an ad's own progress lives
 * in a State that Books lists through weak pointers. load() only sets a flag, and update() answers
 * it, then runs down the ad that plays. One ad can play at a time, whatever its kind.
 */
#include "platform/services/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/services/ApplicationPause.h"

using Kind = SimulatedAdNetwork::Kind;
using Outcome = SimulatedAdNetwork::Outcome;

namespace {
// Index into the two-element arrays of Books: 0 for interstitials, 1 for rewarded videos.
constexpr size_t slot(Kind kind) {
    return kind == Kind::Interstitial ? 0 : 1;
}

// Handlers are copied before they run: one may dispose and free the very object that raised it.
template <class... Args> void raise(const std::function<void(Args...)>& handler, Args... args) {
    if (!handler) return;
    const auto copy = handler;
    copy(args...);
}
} // namespace

// load() sets loading, a filled answer turns that into loaded, and show() clears loaded, so
// another show needs another load.
struct SimulatedAdNetwork::State {
    Kind kind = Kind::Interstitial;
    NetworkAd::Handlers handlers;
    bool loading = false; // answered in the next frame
    bool loaded = false;
    bool disposed = false;
    // While shown.
    Outcome outcome = Outcome::Watched;
    float left = 0.0f;
    float length = 0.0f;
};

struct SimulatedAdNetwork::Books {
    float lengths[2] = {3.0f, 5.0f};
    bool fill[2] = {true, true};
    std::deque<Outcome> outcomes[2];
    int created[2] = {0, 0};
    int loads[2] = {0, 0};
    int shows[2] = {0, 0};
    int disposed[2] = {0, 0};
    std::string placements[2];
    std::string owners[2];
    RewardData reward;
    // Weak, so the list doesn't keep a freed ad alive; update() drops the expired entries.
    std::vector<std::weak_ptr<State>> ads;
    std::shared_ptr<State> playing;

    // Raises the events that end the ad. A rewarded video gets validated or notValidated first and
    // closed after it; ActivityDestroyed raises its own event and no closed.
    void end(Outcome outcome) {
        // Emptied before a handler runs, so the handler finds nothing playing and can show the
        // next ad; the local pointer keeps the state alive meanwhile.
        std::shared_ptr<State> ad = std::move(playing);
        if (!ad || ad->disposed) return;
        const NetworkAd::Handlers h = ad->handlers;
        if (outcome == Outcome::ActivityDestroyed) {
            raise(h.activityDestroyed);
            return;
        }
        if (ad->kind == Kind::RewardedVideo)
            raise(outcome == Outcome::Watched ? h.validated : h.notValidated);
        raise(h.closed);
    }
};

class SimulatedAdNetwork::Ad : public NetworkAd {
  public:
    Ad(std::shared_ptr<Books> books, Kind kind)
        : books_(std::move(books)), state_(std::make_shared<State>()) {
        state_->kind = kind;
        books_->ads.push_back(state_);
    }
    ~Ad() override {
        // Freeing the ad that plays stops it without an event, and without counting it as
        // disposed.
        if (books_->playing == state_) books_->playing.reset();
    }

    void registerWith(GameObject& owner) override { books_->owners[slot(state_->kind)] = owner.name(); }
    void setHandlers(Handlers handlers) override { state_->handlers = std::move(handlers); }
    void load() override {
        if (state_->disposed || state_->loading || state_->loaded) return;
        ++books_->loads[slot(state_->kind)];
        state_->loading = true;
    }
    void show() override {
        // A show refused here is not counted and leaves the queued outcome for a later one.
        if (state_->disposed || !state_->loaded || books_->playing) return;
        const size_t k = slot(state_->kind);
        ++books_->shows[k];
        state_->loaded = false;
        std::deque<Outcome>& queue = books_->outcomes[k];
        state_->outcome = queue.empty() ? Outcome::Watched : queue.front();
        if (!queue.empty()) queue.pop_front();
        // The length is copied at this point, so setAdLength() affects later shows and not the ad
        // that plays.
        state_->length = state_->left = books_->lengths[k];
        // Set before the impression event, so its handler sees isShowing() as true.
        books_->playing = state_;
        raise(state_->handlers.impression);
    }
    void dispose() override {
        if (state_->disposed) return;
        state_->disposed = true;
        state_->loaded = state_->loading = false;
        ++books_->disposed[slot(state_->kind)];
        if (books_->playing == state_) books_->playing.reset();
    }

  private:
    std::shared_ptr<Books> books_;
    std::shared_ptr<State> state_;
};

SimulatedAdNetwork::SimulatedAdNetwork() : books_(std::make_shared<Books>()) {
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

std::unique_ptr<NetworkAd> SimulatedAdNetwork::create(Kind kind, const std::string& placementId) {
    ++books_->created[slot(kind)];
    books_->placements[slot(kind)] = placementId;
    return std::make_unique<Ad>(books_, kind);
}

std::unique_ptr<NetworkAd> SimulatedAdNetwork::createInterstitial(const std::string& placementId) {
    return create(Kind::Interstitial, placementId);
}

std::unique_ptr<NetworkAd> SimulatedAdNetwork::createRewardedVideo(const std::string& placementId,
                                                                   const RewardData& reward) {
    // One record for the whole network: a second rewarded video replaces the reward of the first.
    books_->reward = reward;
    return create(Kind::RewardedVideo, placementId);
}

void SimulatedAdNetwork::update(float unscaledDelta) {
    // Loads asked for since the last frame answer now; the list is walked as a copy, since a handler may
    // make or free ads.
    std::erase_if(books_->ads, [](const std::weak_ptr<State>& ad) { return ad.expired(); });
    const std::vector<std::weak_ptr<State>> ads = books_->ads;
    for (const auto& weak : ads) {
        const std::shared_ptr<State> ad = weak.lock();
        if (!ad || ad->disposed || !ad->loading) continue;
        // Cleared before the handler runs, so a failed handler may call load() again; that load is
        // answered by the next update.
        ad->loading = false;
        if (books_->fill[slot(ad->kind)]) {
            ad->loaded = true;
            raise(ad->handlers.loaded);
        } else {
            // The argument type is spelled out because errorNoFill is a const char*, from which
            // deduction would not arrive at the handler's const std::string&.
            raise<const std::string&>(ad->handlers.failed, errorNoFill);
        }
    }
    // Loads are answered even while paused; only the countdown stops. A loaded handler that calls
    // show() has this frame's delta taken off at once: 3 s with a delta of 0.5 leaves 2.5.
    if (!books_->playing || ApplicationPause::paused()) return;
    books_->playing->left -= unscaledDelta;
    if (books_->playing->left <= 0.0f) books_->end(books_->playing->outcome);
}

float SimulatedAdNetwork::adLength(Kind kind) const {
    return books_->lengths[slot(kind)];
}
void SimulatedAdNetwork::setAdLength(Kind kind, float seconds) {
    books_->lengths[slot(kind)] = seconds;
}
void SimulatedAdNetwork::setFill(Kind kind, bool fill) {
    books_->fill[slot(kind)] = fill;
}
void SimulatedAdNetwork::queueOutcome(Kind kind, Outcome outcome) {
    books_->outcomes[slot(kind)].push_back(outcome);
}

bool SimulatedAdNetwork::isShowing() const {
    return books_->playing != nullptr;
}
Kind SimulatedAdNetwork::showingKind() const {
    // Interstitial is also the answer when nothing plays, so ask isShowing() first.
    return books_->playing ? books_->playing->kind : Kind::Interstitial;
}
int SimulatedAdNetwork::secondsLeft() const {
    return books_->playing ? static_cast<int>(std::ceil(books_->playing->left)) : 0;
}
float SimulatedAdNetwork::length() const {
    return books_->playing ? books_->playing->length : 0.0f;
}
float SimulatedAdNetwork::timeLeft() const {
    return books_->playing ? books_->playing->left : 0.0f;
}
void SimulatedAdNetwork::finishNow() {
    if (books_->playing) books_->end(books_->playing->outcome);
}
void SimulatedAdNetwork::closeEarly() {
    if (!books_->playing) return;
    // A show scripted as ActivityDestroyed keeps that ending; other outcomes become ClosedEarly,
    // so a rewarded video queued as Watched ends with notValidated.
    const Outcome how = books_->playing->outcome == Outcome::ActivityDestroyed ? Outcome::ActivityDestroyed
                                                                               : Outcome::ClosedEarly;
    books_->end(how);
}

int SimulatedAdNetwork::created(Kind kind) const {
    return books_->created[slot(kind)];
}
int SimulatedAdNetwork::loads(Kind kind) const {
    return books_->loads[slot(kind)];
}
int SimulatedAdNetwork::shows(Kind kind) const {
    return books_->shows[slot(kind)];
}
int SimulatedAdNetwork::disposed(Kind kind) const {
    return books_->disposed[slot(kind)];
}
int SimulatedAdNetwork::alive(Kind kind) const {
    return static_cast<int>(std::count_if(books_->ads.begin(), books_->ads.end(), [kind](const auto& weak) {
        const auto ad = weak.lock();
        return ad && ad->kind == kind && !ad->disposed;
    }));
}
const std::string& SimulatedAdNetwork::lastPlacement(Kind kind) const {
    return books_->placements[slot(kind)];
}
const std::string& SimulatedAdNetwork::lastOwner(Kind kind) const {
    return books_->owners[slot(kind)];
}
const AdNetwork::RewardData& SimulatedAdNetwork::lastReward() const {
    return books_->reward;
}
