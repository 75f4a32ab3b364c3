#include "server/RateLimiter.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {
// Credit is counted in whole units so the bucket is exact: a full bucket holds perMinute * 60000 units,
// each millisecond adds perMinute units, each request costs 60000.
constexpr int64_t costOfOne = 60'000;
} // namespace

RateLimiter::RateLimiter(int64_t perMinute, Clock clock) : perMinute_(perMinute), clock_(std::move(clock)) {
    if (perMinute_ < 1 || perMinute_ > maxPerMinute)
        throw std::invalid_argument("requests per minute must be 1.." + std::to_string(maxPerMinute));
}

RateLimiter::Clock RateLimiter::steadyClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

int64_t RateLimiter::refilled(const Bucket& bucket, int64_t now) const {
    const int64_t full = perMinute_ * costOfOne;
    const int64_t elapsed = std::max<int64_t>(0, now - bucket.at);
    // Past a minute the bucket is full whatever it held; this also keeps the product in range.
    if (elapsed >= costOfOne) return full;
    return std::min(full, bucket.credit + elapsed * perMinute_);
}

bool RateLimiter::allow(const std::string& key) {
    const int64_t now = clock_();
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(key);
    if (it == buckets_.end()) {
        if (buckets_.size() >= pruneAt_) prune(now);
        it = buckets_.emplace(key, Bucket{perMinute_ * costOfOne, now}).first;
    }
    Bucket& bucket = it->second;
    bucket.credit = refilled(bucket, now);
    bucket.at = std::max(bucket.at, now);
    if (bucket.credit < costOfOne) return false;
    bucket.credit -= costOfOne;
    return true;
}

void RateLimiter::prune(int64_t now) {
    // A full bucket is the same as none; dropping them keeps the map as large as the recent senders.
    const int64_t full = perMinute_ * costOfOne;
    std::erase_if(buckets_, [&](const auto& entry) { return refilled(entry.second, now) >= full; });
    pruneAt_ = std::max<size_t>(4096, buckets_.size() * 2);
}
