#pragma once
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

// No network: every request fails at the next poll. What runs until a real transport is installed.
class OfflineHttpClient : public HttpClient {
  public:
    void send(HttpRequest request, Done done) override;
    void poll() override;
    size_t pending() const override { return waiting_.size(); }

  private:
    std::vector<std::pair<HttpRequest, Done>> waiting_;
};
