#pragma once
#include <string>

// A scene loading over a few frames, for loading screens: progress climbs to 0.9, then the scene
// replaces the current one as soon as allowSceneActivation is true (it waits at 0.9 until then).
class AsyncOperation {
  public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    bool allowSceneActivation() const { return allowSceneActivation_; }
    void setAllowSceneActivation(bool on) { allowSceneActivation_ = on; }

    // 0..0.9 while loading, 1 once the scene is in.
    float progress() const;
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

    // Frames the loading part takes before the scene can be switched in.
    static constexpr int loadingFrames = 3;

  private:
    friend class Engine;
    std::string sceneName_;
    bool allowSceneActivation_ = true;
    int framesLoaded_ = 0;
    bool done_ = false;
};
