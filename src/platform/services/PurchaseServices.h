#pragma once
#include <memory>

class PurchaseService;
class SimulatedPurchaseService;

// Which store the game sells through: the simulated one unless a platform build installs another. It
// belongs to the running engine, so a new engine starts with a fresh store.
class PurchaseServices {
  public:
    static PurchaseService& store();
    // The simulated store when it is the one in use (tests and the store dialog drive it), else null.
    static SimulatedPurchaseService* simulated();
    // The store of the running engine if it has one already; never creates one.
    static PurchaseService* existing();
    static void install(std::unique_ptr<PurchaseService> service);
    static void resetStatics();
};
