#pragma once
#include <memory>

class AdProvider;
class SimulatedAdProvider;

// Which ad-mediation service the game talks to: the simulated one unless a platform build installs another.
// It belongs to the running engine: a new engine starts with a fresh service, and the service's pending
// work (an ad playing) is stepped every frame in real time.
class AdServices {
  public:
    static AdProvider& mediation();
    // The simulated service when it is the one in use (tests script it), else null.
    static SimulatedAdProvider* simulated();
    static void install(std::unique_ptr<AdProvider> provider);
    // A fresh simulated service.
    static void resetStatics();
};
