#pragma once
#include <cstddef>
#include <functional>

#include "platform/net/HttpRequest.h"

// Sends requests off the main thread. Answers are handed back on the main thread by poll(), which the
// engine runs once a frame, so a caller never sees a callback from another thread or inside a send.
class HttpClient {
  public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    virtual void send(HttpRequest request, Done done) = 0;
    // Runs the callbacks of the requests that have finished since the last poll.
    virtual void poll() = 0;
    // Requests sent whose callback has not run yet.
    virtual size_t pending() const = 0;
};
