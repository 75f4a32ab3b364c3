#include "ui/levelmap/LoadingHelper.h"

#include "model/data/DataHolder.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// The background load stops there until it is allowed to take over; a hair below, as fractions of
// frames land on it only approximately.
constexpr float loadedPart = 0.9f - 1e-4f;
} // namespace

void LoadingHelper::start() {
    dataHolder = DataHolder::current();
    if (dataHolder != nullptr) dataHolder->loadingHelper = this;
    sceneAO = SceneManager::loadSceneAsync(sceneName);
    sceneAO->setAllowSceneActivation(false);
    startRoutine(loading());
}

void LoadingHelper::onDestroy() {
    // The data holder outlives this screen.
    if (dataHolder != nullptr && dataHolder->loadingHelper == this) dataHolder->loadingHelper = nullptr;
}

void LoadingHelper::showProgress(float fill) {
    if (loadingBar != nullptr) loadingBar->setFillAmount(fill);
    if (loadingStatus != nullptr)
        loadingStatus->setText("Loading " + std::to_string(static_cast<int>(fill * 100.0f)) + "%");
}

Routine LoadingHelper::loading() {
    while (!sceneAO->isDone()) {
        const float progress = sceneAO->progress();
        if (progress >= loadedPart) {
            showProgress(1.0f);
            sceneAO->setAllowSceneActivation(true);
        } else {
            showProgress(progress);
        }
        co_await NextFrame{};
    }
}
