/*
 * Forwards to the EngineService for AdNetwork, which makes a SimulatedAdNetwork on first use.
 */
#include "platform/services/AdNetworkServices.h"

#include "platform/services/EngineService.h"
#include "platform/services/SimulatedAdNetwork.h"

using Networks = EngineService<AdNetwork, SimulatedAdNetwork>;

AdNetwork& AdNetworkServices::network() {
    return Networks::get();
}
SimulatedAdNetwork* AdNetworkServices::simulated() {
    // Goes through get(), so asking makes the service when there is none yet.
    return Networks::simulated();
}
void AdNetworkServices::install(std::unique_ptr<AdNetwork> network) {
    Networks::install(std::move(network));
}
void AdNetworkServices::resetStatics() {
    Networks::resetStatics();
}
