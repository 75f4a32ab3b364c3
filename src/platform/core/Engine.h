#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/EngineOptions.h"
#include "platform/core/FrameStage.h"
#include "platform/core/Scene.h"

class Behaviour;
class GameObject;

// Owns the scenes, their objects and the frame. Exactly one exists at a time; creating one resets time,
// random numbers, stored settings and the game's statics, so every test that makes its own starts clean.
class Engine {
  public:
    static constexpr float fixedDeltaTime = 1.0f / 60.0f;

    explicit Engine(EngineOptions options = {});
    // Destroys every object (onDisable, onDestroy).
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when there is none.
    static Engine& current();
    static bool exists() { return current_ != nullptr; }

    // One frame of dt seconds (unscaled; game time moves dt * timeScale). Order:
    //   Input hooks → pending start → update → routines → Tweens, Animation, Physics hooks →
    //   lateUpdate → destroys, new objects joining, scene loads → Draw hooks.
    // A fixed clock moves by dt too.
    void step(float dt);
    void stepFixed() { step(fixedDeltaTime); }
    // Fixed frames until at least `seconds` have passed (advance(1) is 60 frames).
    void advance(float seconds);
    // Hooks of a stage run in the order they were added.
    void addStageHook(FrameStage stage, std::function<void()> hook);
    bool inFrame() const { return inFrame_; }
    // False unless the engine was made with them (see EngineOptions).
    static bool developerAids() { return current_ && current_->developerAids_; }

  private:
    friend class Behaviour;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    GameObject& createObject(const std::string& name, GameObject* parent);
    void queueDestroy(GameObject& obj);
    void moveTree(GameObject& top, Scene& to);

    void registerScene(const std::string& name, std::function<void(Scene&)> builder);
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    void requireScene(const std::string& name) const;
    void dontDestroyOnLoad(GameObject& obj);

    enum class Walk { All, Update, Routines, LateUpdate };
    template <class F> void walkBehaviours(Walk which, F&& visit);
    void listWalks();
    // An object joined, was shown or was hidden: the active list takes it in at the next walk.
    void noteActive(GameObject& obj);
    void join(GameObject& obj);
    // The rest of a walk the slow way, from component `component` of activeLive_[object] on.
    template <class F> void walkFrom(std::size_t object, std::size_t component, F& visit);
    void runHooks(FrameStage stage);
    // The frame's safe point: applies queued destroys, joins and loads until none is left.
    void flushDeferred();
    void tickAsyncLoad();
    void destroyNow(const std::vector<GameObject*>& targets);
    void applyLoad(const std::string& name);
    void requireNotWalking() const;

    static Engine* current_;
    bool developerAids_ = false;

    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<GameObject*> live_;       // walked by the frame, in join order
    std::vector<GameObject*> activeLive_; // the active ones of live_, in the same order
    bool activeDirty_ = true;             // activeChanges_ holds an object since the last walk
    // Objects that joined or changed their activeInHierarchy since the last walk; taken into
    // activeLive_ one by one instead of scanning every live object again.
    std::vector<GameObject*> activeChanges_;
    uint64_t joins_ = 0;
    // The components of activeLive_ in walk order, so a frame's walks go down lists instead of through
    // every object; an object shown or hidden puts in or takes out its own entries, and the lists are
    // made again after a component was added or a behaviour ran its first routine. Each walk has its own
    // list without the behaviours it would pass over anyway.
    struct WalkEntry {
        Behaviour* behaviour;
        uint64_t order; // the object's joinOrder_
        uint32_t component;
    };
    std::vector<WalkEntry> walkList_, updateList_, routineList_, lateList_;
    // Puts the entries of one object into the lists, or takes them out.
    void patchWalks(GameObject& obj, bool listed);
    uint64_t walkChanges_ = 0; // components added and first routines so far
    uint64_t walkListChanges_ = ~uint64_t{0};
    bool walkFiltersStale_ = true;     // a behaviour turned out to have no update or lateUpdate
    std::vector<GameObject*> joining_; // made during the frame; join at its safe point
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> built_; // made by the scene builder now running
    std::map<std::string, std::function<void(Scene&)>> builders_;
    std::optional<std::string> pendingLoad_;
    std::deque<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::array<std::vector<std::function<void()>>, 5> hooks_;
    bool inFrame_ = false;
    // A behaviour became live without having started; the next frame walks for starts.
    bool startsPending_ = true;
    bool deferJoins_ = false;
    bool flushing_ = false;
    bool building_ = false;
    int walkDepth_ = 0;
    int hookDepth_ = 0; // hooks running outside the frame's stages (awake, onEnable, routine steps...)
    double clockCarryMillis_ = 0.0;
};
