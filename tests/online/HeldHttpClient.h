/*
 * Stores requests in sent_ until the test answers them by index, which moves the callback and its
 * response to ready_ for the next poll().
 */
#pragma once
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

// A transport the test answers by hand: requests wait until answer(), and reach their callers at the next
// frame's poll, as a real answer would.
class HeldHttpClient : public HttpClient {
  public:
    struct Sent {
        HttpRequest request;
        Done done;
        bool answered = false;
    };

    void send(HttpRequest request, Done done) override {
        sent_.push_back({std::move(request), std::move(done)});
    }
    void poll() override {
        std::vector<std::pair<Done, HttpResponse>> now;
        // Swapped out first, so a callback may send or answer again without disturbing this loop;
        // what it adds waits for the next poll.
        now.swap(ready_);
        for (auto& [done, response] : now)
            if (done) done(response);
    }
    size_t pending() const override {
        // Answers not yet delivered still count as pending.
        size_t n = ready_.size();
        for (const Sent& s : sent_)
            n += s.answered ? 0 : 1;
        return n;
    }

    void answer(size_t index, HttpResponse response) {
        // The entry stays in sent_, so later indexes do not shift.
        Sent& s = sent_.at(index);
        s.answered = true;
        ready_.emplace_back(std::move(s.done), std::move(response));
    }
    void answer(size_t index, long status, std::string body) {
        HttpResponse r;
        r.status = status;
        r.body = std::move(body);
        answer(index, std::move(r));
    }
    const std::vector<Sent>& sent() const { return sent_; }

  private:
    std::vector<Sent> sent_;
    std::vector<std::pair<Done, HttpResponse>> ready_;
};
