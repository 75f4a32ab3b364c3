#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

class Collider2D;
class GameObject;
class Transform;

// The base of every component. The engine calls the hooks:
//   awake      once, when the object is first active in the hierarchy (at once when added to an active
//              object; for a loaded scene after its builder has made every object);
//   onEnable   each time it becomes active and enabled;
//   start      once, before its first update;
//   update / lateUpdate   every frame while active and enabled;
//   onDisable  each time it stops being active and enabled, and before onDestroy;
//   onDestroy  at the end of the frame its object was destroyed in (only if awake ran).
// Disabling it, or hiding its object or any parent, stops its routines and pending invokes.
class Behaviour {
  public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // Valid from awake on (not in the constructor: the object is attached afterwards).
    GameObject& gameObject() const;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Not overridden: the first call marks the behaviour and the frame stops calling it. An override
    // must not call these.
    virtual void update() { noUpdate_ = true; }
    virtual void lateUpdate() { noLateUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter2D(Collider2D&) {}

    // Runs the routine at once up to its first wait; later steps run in the frame's routine stage.
    // Refused (empty handle, warning) while the behaviour is not active and enabled.
    RoutineHandle startRoutine(Routine routine);
    // Stopping a routine from inside itself takes effect at its next wait.
    void stopRoutine(RoutineHandle handle);
    // Stops the routines, not the invokes.
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    // Game time, so pausing holds them. A repeating invoke keeps its schedule: it fires at
    // delay, delay + period, delay + 2 period ... (at most once a frame).
    void invoke(std::function<void()> fn, float delay);
    void invokeRepeating(std::function<void()> fn, float delay, float period);
    void cancelInvoke();
    bool isInvoking() const;

    // Expires when the behaviour is gone; what Handle watches. Made on first use: most are never watched.
    std::weak_ptr<const void> lifeToken() const {
        if (!life_) life_ = std::make_shared<int>(0);
        return life_;
    }

  private:
    friend class GameObject;
    friend class Engine;

    struct Running {
        uint64_t id = 0;
        Routine::Handle frame; // null once finished or stopped
        bool isInvoke = false;
        bool resuming = false;
        bool stopRequested = false;
    };
    enum class Which { Routines, Invokes, Both };

    RoutineHandle launch(Routine routine, bool isInvoke);
    void resume(Running& r);
    void finish(Running& r);
    void stop(Running& r);
    void stopWhere(Which which);
    void compact();
    // The routine stage of one behaviour.
    void resumeRoutines();
    // Most behaviours never run a routine; the frame skips them without a call.
    bool hasRoutines() const { return !routines_.empty(); }
    // Runs a hook or a routine step, telling the engine that user code is on the stack.
    template <class F> void runHook(F&& hook);
    // Brings the behaviour in line with its object's state: awake, onEnable or onDisable as due.
    void syncState();

    static uint64_t nextRoutineId_;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false; // onEnable ran and onDisable has not yet
    bool started_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool hadRoutines_ = false; // ever ran a routine or an invoke: the routine walk lists it
    std::vector<std::unique_ptr<Running>> routines_;
    int walkingRoutines_ = 0;
    mutable std::shared_ptr<int> life_;
};
