#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

// The libcurl transport: one short-lived worker thread per request, each bounded by the request's
// time-out. Destroying it aborts the transfers still running and joins every worker.
class CurlHttpClient : public HttpClient {
  public:
    enum class Delivery {
        // An answer reaches its caller at the first poll after it came; frames never wait.
        WhenReady,
        // The first poll after a request waits for its answer (up to maxFrameWait), so an answer comes one
        // frame after its request: scripted runs then go the same way on every machine. A server slower
        // than that is answered whenever it answers, as with WhenReady.
        NextFrame,
    };

    static constexpr int maxFrameWaitMillis = 2000;
    static constexpr size_t maxBodyBytes = 4 << 20;

    explicit CurlHttpClient(Delivery delivery = Delivery::WhenReady);
    ~CurlHttpClient() override;

    void send(HttpRequest request, Done done) override;
    void poll() override;
    size_t pending() const override { return callbacks_.size(); }

  private:
    struct Shared {
        std::mutex mutex;
        std::vector<std::pair<uint64_t, HttpResponse>> finished;
        std::condition_variable answered;
        std::atomic<bool> stopping{false};
    };
    struct Worker {
        uint64_t id = 0;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
        bool waitedFor = false;
    };

    static HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& stopping);
    void reapWorkers();

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::map<uint64_t, Done> callbacks_; // main thread only
    std::vector<Worker> workers_;
    uint64_t nextId_ = 1;
    Delivery delivery_;
};
