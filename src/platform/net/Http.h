#pragma once
#include <memory>

class HttpClient;

// The transport the game's online calls go through: offline unless the app installs a real one (tests
// install their own). Polled once a frame by the running engine.
class Http {
  public:
    static HttpClient& client();
    // Null puts back the offline transport. The one replaced is destroyed here, which waits for its
    // workers; answers it still held are dropped.
    static void install(std::unique_ptr<HttpClient> client);
    // Hands finished answers to their callers; the engine calls it at the start of each frame.
    static void poll();

  private:
    static void hookEngine();
    static std::unique_ptr<HttpClient> client_;
};
