#include <stdexcept>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void Engine::registerScene(const std::string& name, std::function<void(Scene&)> builder) {
    builders_[name] = std::move(builder);
}

void Engine::requireScene(const std::string& name) const {
    if (!builders_.count(name)) throw std::runtime_error("SceneManager: no scene named '" + name + "'");
}

void Engine::loadScene(const std::string& name) {
    requireScene(name);
    pendingLoad_ = name;
    // Inside a frame the safe point applies it; outside one, now, unless a hook asked: the object whose
    // hook is running must not vanish under it, so then it waits for the next frame's safe point.
    if (!inFrame_ && hookDepth_ == 0) flushDeferred();
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(const std::string& name) {
    requireScene(name);
    auto op = std::make_shared<AsyncOperation>(name);
    asyncLoads_.push_back(op);
    return op;
}

void Engine::tickAsyncLoad() {
    // One load at a time, in the order asked.
    if (asyncLoads_.empty()) return;
    const std::shared_ptr<AsyncOperation> op = asyncLoads_.front();
    if (op->framesLoaded_ < AsyncOperation::loadingFrames) {
        ++op->framesLoaded_;
        return;
    }
    if (!op->allowSceneActivation_) return;
    asyncLoads_.pop_front();
    pendingLoad_ = op->sceneName_;
    flushDeferred();
    op->done_ = true;
}

void Engine::applyLoad(const std::string& name) {
    requireScene(name);
    // Objects made by the old scene's onDestroy would outlive it, so go round until it is empty.
    for (int round = 0; round < 16 && !active_->objects_.empty(); ++round)
        destroyNow(active_->objects());
    active_ = std::make_unique<Scene>(name);

    building_ = true;
    const auto endBuild = [this] {
        building_ = false;
        for (GameObject* obj : built_)
            obj->awaitingBuild_ = false;
    };
    try {
        builders_.at(name)(*active_);
    } catch (...) {
        endBuild();
        built_.clear();
        throw;
    }
    endBuild();

    // Every object exists now, so awake can find any of them. By index: awake may make more objects.
    const std::vector<GameObject*> built = std::move(built_);
    built_.clear();
    for (GameObject* obj : built)
        for (std::size_t j = 0; j < obj->components_.size(); ++j)
            obj->components_[j]->syncState();
}

void Engine::dontDestroyOnLoad(GameObject& obj) {
    if (obj.destroyed_) return;
    // A child cannot live apart from its parents, so the whole hierarchy it belongs to moves.
    moveTree(obj.transform_.root().gameObject(), *persistent_);
}
