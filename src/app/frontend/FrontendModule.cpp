/*
 * Answers the FrontendApi calls by passing each to the class that does the work and keeps no state
 * itself; the game handed over stays with Frontend, which needs it before play starts it.
 */
#include "app/frontend/FrontendModule.h"

#include <utility>

#include "app/WindowScriptHost.h"
#include "app/frontend/DesktopNotice.h"
#include "app/frontend/SoftwareShooter.h"
#include "platform/store/PrefsBackend.h"

void FrontendModule::handOver(FrontendGame game) {
    Frontend::handOver(std::move(game));
}

int FrontendModule::play(const Frontend::Options& options, std::unique_ptr<PrefsBackend> store) {
    return Frontend(options).run(std::move(store));
}

std::unique_ptr<ScriptHost> FrontendModule::openScriptWindow(const Frontend::Options& options,
                                                             std::unique_ptr<PrefsBackend> store) {
    auto host = std::make_unique<WindowScriptHost>(options);
    if (!host->start(std::move(store))) return nullptr;
    return host;
}

std::unique_ptr<FrameShooter> FrontendModule::shooter() {
    return std::make_unique<SoftwareShooter>();
}

bool FrontendModule::notice(const std::string& title, const std::string& text) {
    return DesktopNotice::show(title, text);
}

// What the game looks up after loading the module.
extern "C" FrontendApi* talvorinFrontendApi(int version) {
    // One object for the life of the module, so the caller borrows it and must not delete it.
    // Another version gets null, since its virtual functions may be laid out differently.
    static FrontendModule module;
    return version == FrontendApi::version ? &module : nullptr;
}
