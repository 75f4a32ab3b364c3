#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/online/NetworkAble.h"
#include "platform/core/Current.h"

// The one client of the remote configuration: fetches the ad switches from the game's server once per run,
// on the first frame with network, and hands them to the ads manager. Survives scene changes.
class RemoteConfigManager : public NetworkAble {
  public:
    enum class DependencyStatus { Available, InvalidServerAddress };
    enum class TaskStatus { Completed, Faulted, Canceled };
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { None, Error, Throttled };
    struct FetchTask {
        TaskStatus status = TaskStatus::Completed;
    };
    // When the server gives no Retry-After with its "too many requests".
    static constexpr int64_t defaultThrottleMillis = 60'000;

    // The client; made as a persistent object when there is none.
    static RemoteConfigManager* current();
    // The fetch was started in this run.
    static bool isInited() { return isInited_; }
    bool isRemoteReady() const { return isRemoteReady_; }

    void awake() override;
    void update() override;
    void onDestroy() override;

    void FetchDataAsync();
    void FetchComplete(const FetchTask& fetchTask);

    // The service's state after the last fetch.
    LastFetchStatus lastFetchStatus() const { return lastFetchStatus_; }
    FetchFailureReason lastFailureReason() const { return failureReason_; }
    int64_t throttledEndTime() const { return throttledEndTime_; }
    int64_t fetchTime() const { return fetchTime_; }
    // The activated value of a key as text, or none.
    std::optional<std::string> getValue(const std::string& key) const;

    static std::string describe(DependencyStatus status);

  private:
    static void beginRun();
    void onAnswer(const HttpResponse& response);
    void activate() { active_ = fetched_; }
    // The four switches, in order; a value that does not parse stops the rest.
    void applyToAds() const;

    bool isRemoteReady_ = false;
    LastFetchStatus lastFetchStatus_ = LastFetchStatus::Success;
    FetchFailureReason failureReason_ = FetchFailureReason::None;
    int64_t throttledEndTime_ = 0;
    int64_t fetchTime_ = 0;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;

    static bool isInited_;
    static Current<RemoteConfigManager> current_;
    static std::weak_ptr<int> run_;
};
