#include "ui/levelmap/LoadingHelper.h"

#include "model/holder/DataHolder.h"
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
    dataHolder_ = DataHolder::current();
    if (dataHolder_ != nullptr) dataHolder_->setLoadingHelper(this);
    sceneAO_ = SceneManager::loadSceneAsync(sceneName_);
    sceneAO_->setAllowSceneActivation(false);
    startRoutine(loading());
}

void LoadingHelper::onDestroy() {
    // The data holder outlives this screen.
    if (dataHolder_ != nullptr && dataHolder_->loadingHelper() == this)
        dataHolder_->setLoadingHelper(nullptr);
}

void LoadingHelper::showProgress(float fill) {
    if (parts_.loadingBar != nullptr) parts_.loadingBar->setFillAmount(fill);
    if (parts_.loadingStatus != nullptr)
        parts_.loadingStatus->setText("Loading " + std::to_string(static_cast<int>(fill * 100.0f)) + "%");
}

Routine LoadingHelper::loading() {
    while (!sceneAO_->isDone()) {
        const float progress = sceneAO_->progress();
        if (progress >= loadedPart) {
            showProgress(1.0f);
            sceneAO_->setAllowSceneActivation(true);
        } else {
            showProgress(progress);
        }
        co_await NextFrame{};
    }
}
