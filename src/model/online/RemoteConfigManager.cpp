/*
 * Fetches a flat JSON object of settings over HTTP and passes the ad switches in it to
 * AdsRemoteSwitches. update() starts the fetch on the first frame where the server address is
 * usable, the network is reachable and no fetch has begun in this run. An answer or a time-out
 * then sets lastFetchStatus_ and failureReason_ and calls FetchComplete(), which acts on those
 * fields, so they must be set before the call. Fetched values reach getValue() only through
 * activate(), so a failed fetch leaves the earlier ones in force.
 */
#include "model/online/RemoteConfigManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "model/online/AdsRemoteSwitches.h"
#include "model/online/OnlineSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Reachability.h"

bool RemoteConfigManager::isInited_ = false;
Current<RemoteConfigManager> RemoteConfigManager::current_;
std::weak_ptr<int> RemoteConfigManager::run_;

namespace {

constexpr long tooManyRequests = 429;

// Ignores case, so "True" is accepted, but nothing beyond the two words: "1", "yes" and " true"
// give no value.
std::optional<bool> parseBool(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// Accepts only a whole decimal number that fits 64 bits: "30" gives 30, while "30s", "1.5", "+30"
// and an overflowing number give none.
std::optional<int64_t> parseLong(const std::string& text) {
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string utcText(int64_t millis) {
    const DateTime t = DateTime::fromEpochSeconds(millis / 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                  t.minute, t.second);
    return text;
}

// The configuration as key → text: strings as they are, numbers and booleans as their JSON text.
std::optional<std::map<std::string, std::string>> readValues(const std::string& body) {
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // A fraction, null, array or nested object is left out, so getValue() treats its key as
        // absent.
        if (it->is_string())
            values[it.key()] = it->get<std::string>();
        else if (it->is_number_integer() || it->is_boolean())
            values[it.key()] = it->dump();
    }
    return values;
}

} // namespace

// Tells one engine's life from the next. The token's only lasting owner is the hook handed to the
// engine, and run_ merely watches it: while the hook exists the call returns early, and once it is
// dropped run_ expires and the next call with an engine resets the state.
void RemoteConfigManager::beginRun() {
    if (!Engine::exists() || !run_.expired()) return;
    // A new engine is a new run: the fetch may happen once more.
    isInited_ = false;
    current_.set(nullptr);
    auto token = std::make_shared<int>(0);
    run_ = token;
    Engine::current().addStageHook(FrameStage::Input, [token] {});
}

// beginRun() comes first so that a client remembered from an earlier engine is forgotten, not
// returned. Callers must expect null when no engine exists.
RemoteConfigManager* RemoteConfigManager::current() {
    beginRun();
    if (RemoteConfigManager* known = current_.find()) return known;
    if (!Engine::exists()) return nullptr;
    GameObject& obj = SceneManager::createObject("RemoteConfigManager");
    SceneManager::dontDestroyOnLoad(obj);
    RemoteConfigManager& client = obj.addComponent<RemoteConfigManager>();
    current_.set(&client);
    return &client;
}

std::string RemoteConfigManager::describe(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::InvalidServerAddress:
        return "InvalidServerAddress";
    }
    return "Unknown";
}

// isRemoteReady_ is decided here alone, so a server set after this point is not judged again. With
// an unusable address the object stays, but update() does not fetch.
void RemoteConfigManager::awake() {
    beginRun();
    // The service's only dependency is a usable server address; checked here, at once.
    const DependencyStatus status = OnlineSettings::isValidServerUrl(OnlineSettings::server())
                                        ? DependencyStatus::Available
                                        : DependencyStatus::InvalidServerAddress;
    if (status == DependencyStatus::Available)
        isRemoteReady_ = true;
    else
        Log::error("Could not resolve all remote config dependencies: " + describe(status));
    if (!current_.get()) current_.set(this);
    SceneManager::dontDestroyOnLoad(gameObject());
}

void RemoteConfigManager::onDestroy() {
    current_.clear(this);
}

void RemoteConfigManager::update() {
    // The flag is static and set when the fetch starts, not when it succeeds: a failed fetch is
    // not repeated by later frames, nor by a second client in the same run.
    if (isRemoteReady_ && !isInited_ && Reachability::isReachable()) {
        FetchDataAsync();
        isInited_ = true;
    }
}

void RemoteConfigManager::FetchDataAsync() {
    lastFetchStatus_ = LastFetchStatus::Pending;
    HttpRequest request;
    request.method = HttpRequest::Method::Get;
    request.url = OnlineSettings::endpoint("/v1/config");
    callAPI(std::move(request), [this](const HttpResponse& r) { onAnswer(r); });
    // The answer arrives in a later frame, so it cannot come before this watch is set. On a
    // time-out the late answer is dropped and onAnswer() does not run, so the failure has to be
    // recorded here.
    timeOut([this] {
        lastFetchStatus_ = LastFetchStatus::Failure;
        failureReason_ = FetchFailureReason::Error;
        FetchComplete({TaskStatus::Canceled});
    });
}

void RemoteConfigManager::onAnswer(const HttpResponse& r) {
    stopTimeOut();
    if (r.networkError) {
        Log::info("error");
        lastFetchStatus_ = LastFetchStatus::Failure;
        failureReason_ = FetchFailureReason::Error;
        FetchComplete({TaskStatus::Faulted});
        return;
    }
    if (r.status == tooManyRequests) {
        // The server may name the wait in seconds: "120" gives 120000 ms. A header that is
        // negative or no whole number, such as an HTTP date, leaves the default of 60000 ms.
        int64_t wait = defaultThrottleMillis;
        if (auto it = r.headers.find("retry-after"); it != r.headers.end())
            if (auto seconds = parseLong(it->second); seconds && *seconds >= 0) wait = *seconds * 1000;
        lastFetchStatus_ = LastFetchStatus::Failure;
        failureReason_ = FetchFailureReason::Throttled;
        throttledEndTime_ = Clock::utcMillis() + wait;
        FetchComplete({TaskStatus::Faulted});
        return;
    }
    // A body outside status 200 to 299 is not parsed at all, and a 2xx answer whose body is no
    // JSON object ends in the same failure.
    auto values = r.status >= 200 && r.status < 300 ? readValues(r.body) : std::nullopt;
    if (!values) {
        lastFetchStatus_ = LastFetchStatus::Failure;
        failureReason_ = FetchFailureReason::Error;
        FetchComplete({TaskStatus::Faulted});
        return;
    }
    fetched_ = std::move(*values);
    fetchTime_ = Clock::utcMillis();
    lastFetchStatus_ = LastFetchStatus::Success;
    failureReason_ = FetchFailureReason::None;
    FetchComplete({TaskStatus::Completed});
}

void RemoteConfigManager::FetchComplete(const FetchTask& fetchTask) {
    switch (fetchTask.status) {
    case TaskStatus::Canceled:
        Log::info("Fetch canceled.");
        break;
    case TaskStatus::Faulted:
        Log::info("Fetch encountered an error.");
        break;
    case TaskStatus::Completed:
        Log::info("Fetch completed successfully!");
        break;
    }
    switch (lastFetchStatus_) {
    case LastFetchStatus::Success:
        activate();
        applyToAds();
        Log::info("Remote data loaded and ready (last fetch time " + utcText(fetchTime_) + ").");
        break;
    case LastFetchStatus::Failure:
        if (failureReason_ == FetchFailureReason::Throttled)
            Log::info("Fetch throttled until " + utcText(throttledEndTime_));
        else if (failureReason_ == FetchFailureReason::Error)
            Log::info("Fetch failed for unknown reason");
        break;
    case LastFetchStatus::Pending:
        Log::info("Latest Fetch call still pending.");
        break;
    }
}

std::optional<std::string> RemoteConfigManager::getValue(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

void RemoteConfigManager::applyToAds() const {
    using Setter = void (*)(bool);
    const std::pair<const char*, Setter> switches[] = {{"EnableInter", &AdsRemoteSwitches::setEnableInter},
                                                       {"EnableReward", &AdsRemoteSwitches::setEnableReward},
                                                       {"EnableBanner", &AdsRemoteSwitches::setEnableBanner}};
    // Each switch is applied as soon as it parses. If EnableReward reads "yes", EnableInter has
    // already been set, while EnableBanner and InterPeriod keep what they had; a missing key stops
    // the sequence in the same way.
    for (const auto& [key, set] : switches) {
        const auto value = parseBool(getValue(key).value_or(""));
        if (!value) {
            Log::error(std::string("remote value ") + key +
                       " is not true or false; the remaining switches are kept");
            return;
        }
        set(*value);
    }
    const auto period = parseLong(getValue("InterPeriod").value_or(""));
    if (!period) {
        Log::error("remote value InterPeriod is not a whole number; it is kept");
        return;
    }
    AdsRemoteSwitches::setInterPeriod(*period);
}
