/*
 * Forwards to the EngineService for PurchaseService; store() and simulated() make the service when
 * there is none, while existing() may return null.
 */
#include "platform/services/PurchaseServices.h"

#include "platform/services/EngineService.h"
#include "platform/services/SimulatedPurchaseService.h"

using Stores = EngineService<PurchaseService, SimulatedPurchaseService>;

PurchaseService& PurchaseServices::store() {
    return Stores::get();
}
SimulatedPurchaseService* PurchaseServices::simulated() {
    return Stores::simulated();
}
PurchaseService* PurchaseServices::existing() {
    return Stores::existing();
}
void PurchaseServices::install(std::unique_ptr<PurchaseService> service) {
    Stores::install(std::move(service));
}
void PurchaseServices::resetStatics() {
    // Destroys the service, so a reference kept from store() must not be used afterwards.
    Stores::resetStatics();
}
