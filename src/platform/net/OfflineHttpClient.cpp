#include "platform/net/OfflineHttpClient.h"

void OfflineHttpClient::send(HttpRequest request, Done done) {
    waiting_.emplace_back(std::move(request), std::move(done));
}

void OfflineHttpClient::poll() {
    // A callback may send again; that one waits for the next poll.
    std::vector<std::pair<HttpRequest, Done>> now;
    now.swap(waiting_);
    HttpResponse offline;
    offline.networkError = true;
    offline.error = "no network transport";
    for (auto& [request, done] : now)
        if (done) done(offline);
}
