/*
 * Defines the static state of the small service classes and forwards AdServices to its
 * EngineService. Opening a URL here logs it and appends it to the list of opened ones.
 */
#include "platform/services/AdServices.h"
#include "platform/services/AppIdentity.h"
#include "platform/services/EngineService.h"
#include "platform/services/Reachability.h"
#include "platform/services/SimulatedAdProvider.h"
#include "platform/services/UrlOpener.h"

#include "platform/core/Log.h"

bool Reachability::reachable_ = true;
std::vector<std::string> UrlOpener::opened_;
std::string AppIdentity::packageId_ = AppIdentity::defaultPackageId;

void UrlOpener::openURL(const std::string& url) {
    Log::info("Open URL " + url);
    opened_.push_back(url);
}

using Mediations = EngineService<AdProvider, SimulatedAdProvider>;

AdProvider& AdServices::mediation() {
    return Mediations::get();
}
SimulatedAdProvider* AdServices::simulated() {
    return Mediations::simulated();
}
void AdServices::install(std::unique_ptr<AdProvider> provider) {
    // The service in use until now is destroyed, so references obtained from mediation() must be
    // fetched again.
    Mediations::install(std::move(provider));
}
void AdServices::resetStatics() {
    Mediations::resetStatics();
}
