#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class AsyncOperation;
class DataHolder;
class Image;
class Text;

// The loading screen: once shown it loads the level scene in the background, shows the progress, and lets
// the scene take over when the loading part is done.
class LoadingHelper : public Behaviour {
  public:
    Image* loadingBar = nullptr;
    Text* loadingStatus = nullptr;
    DataHolder* dataHolder = nullptr;
    std::shared_ptr<AsyncOperation> sceneAO;
    std::string sceneName = "GamePlay";

    void start() override;
    void onDestroy() override;

  private:
    Routine loading();
    void showProgress(float fill);
};
