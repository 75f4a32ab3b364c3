#pragma once

// Message texts shown through the shared message popup by several screens.
class TextContent {
  public:
    static constexpr const char* giftWatchVideo = "You have received";
    static constexpr const char* rubyNotEnough = "You need";
    static constexpr const char* videoNotReady = "Video not ready. Please wait!";
    static constexpr const char* getRewardSuccess = "Get rewarded successlully!";
};
