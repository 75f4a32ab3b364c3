/*
 * Plays a scripted game without a window: the constructor starts the engine on the given store,
 * and each step advances it by one fixed frame until a quit is requested. The pointer conversion
 * is set statically on Input, not per host.
 */
#include "app/HeadlessScriptHost.h"

#include "app/FrameShooter.h"
#include "app/FrontendApi.h"
#include "app/FrontendLoader.h"
#include "app/frontend/WorldView.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsBackend.h"
#include "ui/menucontroller/UIController.h"
#include "ui/scenes/GameScenes.h"

HeadlessScriptHost::HeadlessScriptHost(std::unique_ptr<PrefsBackend> store, uint64_t seed,
                                       bool developerAids) {
    EngineOptions options;
    options.seed = seed;
    options.prefs = std::move(store);
    options.developerAids = developerAids;
    engine_ = GameScenes::start(std::move(options));
    // The pointer meets the world where the window would draw it.
    Input::setPointerToWorld([](const Vec3& canvas) {
        // The view is looked up at each conversion, not captured once.
        return WorldView::find().toWorld({canvas.x, canvas.y});
    });
}

HeadlessScriptHost::~HeadlessScriptHost() {
    // Cleared first, so no conversion goes through WorldView while the engine is taken down.
    Input::setPointerToWorld(nullptr);
    engine_.reset();
}

void HeadlessScriptHost::step() {
    if (!ended()) engine_->stepFixed();
}

bool HeadlessScriptHost::ended() const {
    return UIController::quitRequested();
}

std::unique_ptr<FrameShooter> HeadlessScriptHost::shooter() {
    return FrontendLoader::load().shooter();
}
