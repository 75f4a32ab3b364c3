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
    struct Parts {
        Image* loadingBar = nullptr;
        Text* loadingStatus = nullptr;
    };

    // What the level map's builder made for it.
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void start() override;
    void onDestroy() override;

  private:
    Routine loading();
    void showProgress(float fill);

    Parts parts_;
    DataHolder* dataHolder_ = nullptr;
    std::shared_ptr<AsyncOperation> sceneAO_;
    std::string sceneName_ = "GamePlay";
};
