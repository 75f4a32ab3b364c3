#pragma once
#include <cstdint>

// Everything the remote configuration does to the ads manager goes through here.
class AdsRemoteSwitches {
  public:
    // The ads manager starts its service only once the remote-configuration client is ready.
    static void gateOnRemoteConfig();
    static void setEnableInter(bool on);
    static void setEnableReward(bool on);
    static void setEnableBanner(bool on);
    static void setInterPeriod(int64_t millis);
};
