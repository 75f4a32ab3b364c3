#pragma once
#include <memory>

class AdNetwork;
class SimulatedAdNetwork;

// Which second ad network the game talks to: the simulated one unless a platform build installs another. Like
// the mediation service it belongs to the running engine and is stepped every frame in real time.
class AdNetworkServices {
  public:
    static AdNetwork& network();
    // The simulated network when it is the one in use (tests script it), else null.
    static SimulatedAdNetwork* simulated();
    static void install(std::unique_ptr<AdNetwork> network);
    // A fresh simulated network.
    static void resetStatics();
};
