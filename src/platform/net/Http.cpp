#include "platform/net/Http.h"

#include "platform/core/Engine.h"
#include "platform/net/OfflineHttpClient.h"

std::unique_ptr<HttpClient> Http::client_;

namespace {
// Lives in the poll hook of the running engine, so it expires with that engine and the next one is hooked.
std::weak_ptr<int> hooked;
} // namespace

void Http::hookEngine() {
    if (!Engine::exists() || !hooked.expired()) return;
    auto token = std::make_shared<int>(0);
    hooked = token;
    Engine::current().addStageHook(FrameStage::Input, [token] { Http::poll(); });
}

HttpClient& Http::client() {
    hookEngine();
    if (!client_) client_ = std::make_unique<OfflineHttpClient>();
    return *client_;
}

void Http::install(std::unique_ptr<HttpClient> client) {
    client_ = std::move(client);
    hookEngine();
}

void Http::poll() {
    if (client_) client_->poll();
}
