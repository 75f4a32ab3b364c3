#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

// Per-key token bucket: a key may send `perMinute` requests at once, then one more every 60/perMinute s.
// Thread-safe; the clock (monotonic milliseconds) is injected so tests can move time by hand.
class RateLimiter {
  public:
    using Clock = std::function<int64_t()>;
    static constexpr int64_t maxPerMinute = 1'000'000'000;

    // perMinute in 1..maxPerMinute.
    RateLimiter(int64_t perMinute, Clock clock);

    // Takes one request from key's bucket; false when it is empty (the request is refused, nothing taken).
    bool allow(const std::string& key);

    // Monotonic milliseconds of the steady clock.
    static Clock steadyClock();

  private:
    struct Bucket {
        int64_t credit; // one request costs 60000; each millisecond adds perMinute
        int64_t at;     // clock reading the credit was counted at
    };
    int64_t refilled(const Bucket& bucket, int64_t now) const;
    void prune(int64_t now);

    int64_t perMinute_;
    Clock clock_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    size_t pruneAt_ = 4096;
};
