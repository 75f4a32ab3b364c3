/*
 * Runs the frame and keeps the lists it walks. Destroys, new objects and scene loads asked for
 * during the walks wait in queues until flushDeferred applies them, so live_ holds still
 * meanwhile. Walks go over cached lists sorted by join order and component: noteActive records
 * objects whose activity changed, listWalks takes them in before the next walk, and a change made
 * during a walk sends the rest of it through walkFrom. Scenes own the objects; the other lists
 * hold plain pointers, which destroyNow removes before it frees anything.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("Untitled")) {
    if (current_) throw std::logic_error("Engine: another engine exists; destroy it first");
    // Set before the resets, so a reset function can already reach the engine. If one throws, the
    // destructor will not run, so the catch block has to clear it.
    current_ = this;
    developerAids_ = options.developerAids;
    try {
        Time::reset();
        Random::seed(options.seed);
        PlayerPrefs::setBackend(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPrefs>());
        for (const auto& reset : options.resetStatics)
            if (reset) reset();
    } catch (...) {
        current_ = nullptr;
        throw;
    }
}

Engine::~Engine() {
    // Loads asked for from onDestroy are dropped; objects made there go in the next round.
    flushing_ = true;
    // Each round destroys what the last round's hooks created; the limit of 16 ends the loop even
    // if onDestroy makes a new object every time. current_ is cleared only afterwards, so the
    // hooks can still use the engine.
    for (int round = 0; round < 16; ++round) {
        std::vector<GameObject*> all = active_->objects();
        for (GameObject* o : persistent_->objects())
            all.push_back(o);
        if (all.empty()) break;
        destroyNow(all);
    }
    current_ = nullptr;
}

Engine& Engine::current() {
    if (!current_) throw std::logic_error("no engine: create an Engine first");
    return *current_;
}

void Engine::addStageHook(FrameStage stage, std::function<void()> hook) {
    hooks_.at(static_cast<std::size_t>(stage)).push_back(std::move(hook));
}

void Engine::runHooks(FrameStage stage) {
    // By index: a hook may add hooks.
    auto& hooks = hooks_.at(static_cast<std::size_t>(stage));
    for (std::size_t i = 0; i < hooks.size(); ++i)
        hooks[i]();
}

void Engine::step(float dt) {
    if (inFrame_) throw std::logic_error("Engine::step called from inside a frame");
    // Written as a negation so that NaN becomes 0 too, like a negative dt. The frame still runs
    // all its stages.
    if (!(dt > 0.0f)) dt = 0.0f;
    Time::beginFrame(dt);
    if (Clock::isFixed()) {
        // Whole milliseconds only; the fractions carry over so 60 steps of 1/60 s make exactly 1000 ms.
        clockCarryMillis_ += static_cast<double>(dt) * 1000.0;
        // At 1/60 s the clock moves 16, 17 and 17 ms in turn, 50 ms in three frames. The small
        // addition keeps a sum just under a whole number from holding back a millisecond until the
        // next frame.
        const double whole = std::floor(clockCarryMillis_ + 1e-6);
        clockCarryMillis_ -= whole;
        Clock::advanceMillis(static_cast<int64_t>(whole));
    }

    inFrame_ = true;
    deferJoins_ = true;
    try {
        runHooks(FrameStage::Input);
        // Only when something became live since the last walk: most frames start nothing.
        if (startsPending_) {
            // Cleared before the walk, so a request made during a start() is kept for the next
            // frame.
            startsPending_ = false;
            walkBehaviours(Walk::All, [](Behaviour& b) {
                if (b.started_) return;
                b.started_ = true;
                b.start();
            });
        }
        walkBehaviours(Walk::Update, [this](Behaviour& b) {
            // noUpdate_ is tested although updateList_ leaves such behaviours out, because
            // walkFrom visits every live behaviour. One that went live after the start walk has to
            // wait for its start() in a later frame.
            if (!b.started_ || b.noUpdate_) return;
            b.update();
            if (b.noUpdate_) walkFiltersStale_ = true;
        });
        walkBehaviours(Walk::Routines, [](Behaviour& b) {
            if (b.hasRoutines()) b.resumeRoutines();
        });
        runHooks(FrameStage::Tweens);
        runHooks(FrameStage::Animation);
        runHooks(FrameStage::Physics);
        walkBehaviours(Walk::LateUpdate, [this](Behaviour& b) {
            if (!b.started_ || b.noLateUpdate_) return;
            b.lateUpdate();
            if (b.noLateUpdate_) walkFiltersStale_ = true;
        });
        deferJoins_ = false;
        flushDeferred();
        tickAsyncLoad();
        runHooks(FrameStage::Draw);
    } catch (...) {
        inFrame_ = false;
        deferJoins_ = false;
        throw;
    }
    inFrame_ = false;
}

void Engine::advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    // The slack keeps 1.0 / (1/60 as a float) = 59.99999... at 60 frames.
    const auto frames = static_cast<long>(std::ceil(static_cast<double>(seconds) / fixedDeltaTime - 1e-4));
    for (long i = 0; i < frames; ++i)
        stepFixed();
}

void Engine::listWalks() {
    // Most of a level's objects are hidden pool members; the walk goes over the active ones only,
    // kept up to date from the objects shown, hidden, added or removed since the last walk.
    if (activeDirty_) {
        activeDirty_ = false;
        // Single objects are patched in only while the lists are current; otherwise the rebuild
        // below takes in every active object anyway.
        const bool patch = walkListChanges_ == walkChanges_;
        for (GameObject* obj : activeChanges_) {
            obj->activeNoted_ = false;
            const bool listed = obj->joined_ && obj->hierarchyActive_;
            // An object hidden and shown again between two walks ends up as it was listed and
            // needs no work.
            if (listed == obj->listedActive_) continue;
            obj->listedActive_ = listed;
            // live_ is in join order, and so is activeLive_.
            const auto at =
                std::lower_bound(activeLive_.begin(), activeLive_.end(), obj->joinOrder_,
                                 [](const GameObject* o, uint64_t order) { return o->joinOrder_ < order; });
            if (listed)
                activeLive_.insert(at, obj);
            else
                activeLive_.erase(at);
            if (patch) patchWalks(*obj, listed);
        }
        activeChanges_.clear();
    }
    if (walkListChanges_ != walkChanges_) {
        walkListChanges_ = walkChanges_;
        walkList_.clear();
        for (GameObject* obj : activeLive_) {
            const auto& components = obj->components_;
            for (std::size_t j = 0; j < components.size(); ++j)
                walkList_.push_back({components[j].get(), obj->joinOrder_, static_cast<uint32_t>(j)});
        }
        walkFiltersStale_ = true;
    }
    if (walkFiltersStale_) {
        walkFiltersStale_ = false;
        updateList_.clear();
        routineList_.clear();
        lateList_.clear();
        for (const WalkEntry& e : walkList_) {
            if (!e.behaviour->noUpdate_) updateList_.push_back(e);
            if (e.behaviour->hadRoutines_) routineList_.push_back(e);
            if (!e.behaviour->noLateUpdate_) lateList_.push_back(e);
        }
    }
}

// Entries are placed by joinOrder_: an object of order 7 goes in after the entries of order 5 and
// before those of order 9, its components in their own order. Removal takes the whole run of equal
// order, so it works whatever the filters say by now.
void Engine::patchWalks(GameObject& obj, bool listed) {
    // Every list is in (object, component) order; an object's entries lie together.
    const auto place = [&obj, listed](std::vector<WalkEntry>& list, auto&& wanted) {
        const auto before = [](const WalkEntry& e, uint64_t order) { return e.order < order; };
        const auto from = std::lower_bound(list.begin(), list.end(), obj.joinOrder_, before);
        if (!listed) {
            auto to = from;
            while (to != list.end() && to->order == obj.joinOrder_)
                ++to;
            list.erase(from, to);
            return;
        }
        std::size_t at = static_cast<std::size_t>(from - list.begin());
        const auto& components = obj.components_;
        for (std::size_t j = 0; j < components.size(); ++j) {
            Behaviour* b = components[j].get();
            if (!wanted(*b)) continue;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at++),
                        WalkEntry{b, obj.joinOrder_, static_cast<uint32_t>(j)});
        }
    };
    place(walkList_, [](const Behaviour&) { return true; });
    // Stale filters are made again from walkList_ anyway.
    if (walkFiltersStale_) return;
    place(updateList_, [](const Behaviour& b) { return !b.noUpdate_; });
    place(routineList_, [](const Behaviour& b) { return b.hadRoutines_; });
    place(lateList_, [](const Behaviour& b) { return !b.noLateUpdate_; });
}

template <class F> void Engine::walkBehaviours(Walk which, F&& visit) {
    // live_ cannot change during the walk (joins and removals wait for the safe point), but an object's
    // components can grow and objects can be hidden; then the walk goes on object by object.
    ++walkDepth_;
    try {
        listWalks();
        const std::vector<WalkEntry>& list = which == Walk::Update       ? updateList_
                                             : which == Walk::Routines   ? routineList_
                                             : which == Walk::LateUpdate ? lateList_
                                                                         : walkList_;
        // Until something changes, every listed object stays active: a hidden one sets activeDirty_.
        const uint64_t changes = walkChanges_;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const WalkEntry e = list[k];
            // A behaviour whose onDisable ran earlier in this walk is still listed; live_ keeps it
            // from being visited.
            if (e.behaviour->live_) visit(*e.behaviour);
            // The list no longer matches the objects, so the rest is walked from activeLive_. If
            // component 0 of an object made the change, the walk resumes at component 1 of that
            // object: nothing is visited twice, and a component just added to it is still reached.
            // Objects shown meanwhile enter activeLive_ only before the next walk.
            if (activeDirty_ || walkChanges_ != changes) {
                const auto object = std::lower_bound(
                    activeLive_.begin(), activeLive_.end(), e.order,
                    [](const GameObject* o, uint64_t order) { return o->joinOrder_ < order; });
                walkFrom(static_cast<std::size_t>(object - activeLive_.begin()), std::size_t{e.component} + 1,
                         visit);
                break;
            }
        }
    } catch (...) {
        --walkDepth_;
        throw;
    }
    --walkDepth_;
}

template <class F> void Engine::walkFrom(std::size_t object, std::size_t component, F& visit) {
    for (std::size_t i = object; i < activeLive_.size(); ++i, component = 0) {
        GameObject& obj = *activeLive_[i];
        // The object the walk stopped in goes on as it began, like every object's loop.
        if (component == 0 && !obj.activeInHierarchy()) continue;
        for (std::size_t j = component; j < obj.components_.size(); ++j) {
            Behaviour& b = *obj.components_[j];
            if (b.live_) visit(b);
        }
    }
}

// Guards the places that add to or take from live_: a walk in progress holds positions in the
// lists, which such a change would shift.
void Engine::requireNotWalking() const {
    if (walkDepth_ > 0) throw std::logic_error("Engine: object lists changed while a frame stage walks them");
}

GameObject& Engine::createObject(const std::string& name, GameObject* parent) {
    if (parent && parent->destroyed_)
        throw std::logic_error("createObject: parent '" + parent->name() + "' is being destroyed");
    Scene& scene = parent ? *parent->scene_ : *active_;
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject& obj = *owned;
    obj.scene_ = &scene;
    if (building_) {
        obj.awaitingBuild_ = true;
        built_.push_back(&obj);
    }
    scene.objects_.push_back(std::move(owned));
    if (parent) {
        // A new object has no children, no components and is in the parent's scene, so none of what
        // setParent checks and refreshes applies; joining notes its activity anyway.
        obj.transform_.parent_ = &parent->transform_;
        // A parent built by a builder gets its children one after another: room for a few at once.
        std::vector<Transform*>& siblings = parent->transform_.children_;
        if (siblings.capacity() == 0) siblings.reserve(4);
        siblings.push_back(&obj.transform_);
        obj.hierarchyActive_ = parent->hierarchyActive_;
    }
    // During a frame's walks the caller gets the object at once, but the walks do not see it until
    // flushDeferred joins it.
    if (deferJoins_) {
        joining_.push_back(&obj);
    } else {
        requireNotWalking();
        join(obj);
    }
    return obj;
}

void Engine::join(GameObject& obj) {
    obj.joined_ = true;
    // The number only grows and is not given twice, so appending keeps live_ sorted, which the
    // binary searches in the walk code rely on.
    obj.joinOrder_ = joins_++;
    live_.push_back(&obj);
    noteActive(obj);
}

void Engine::noteActive(GameObject& obj) {
    // Set even for an object already noted, since a walk in progress reads it to learn that
    // something changed.
    activeDirty_ = true;
    if (obj.activeNoted_) return;
    obj.activeNoted_ = true;
    activeChanges_.push_back(&obj);
}

void Engine::queueDestroy(GameObject& obj) {
    destroyQueue_.push_back(&obj);
}

void Engine::moveTree(GameObject& top, Scene& to) {
    std::vector<GameObject*> tree{&top};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_.children())
            tree.push_back(&child->gameObject());
    for (GameObject* obj : tree) {
        Scene& from = *obj->scene_;
        if (&from == &to) continue;
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [obj](const auto& owned) { return owned.get() == obj; });
        // Only the owning pointer moves, so the object's address and its place in live_ stay as
        // they are. The two vectors differ, so the append leaves the iterator valid for the erase.
        to.objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        obj->scene_ = &to;
    }
}

// Takes one kind of work per round and looks again, destroys first, since hooks may queue more. A
// call from inside a flush returns at once and leaves its work to the outer loop. A load starts
// only when no destroy or join is waiting.
void Engine::flushDeferred() {
    if (flushing_) return;
    flushing_ = true;
    try {
        for (;;) {
            if (!destroyQueue_.empty()) {
                // Moved out first: onDisable and onDestroy may queue more while this batch is
                // being walked.
                const std::vector<GameObject*> queued = std::move(destroyQueue_);
                destroyQueue_.clear();
                destroyNow(queued);
            } else if (!joining_.empty()) {
                requireNotWalking();
                for (GameObject* obj : joining_)
                    join(*obj);
                joining_.clear();
            } else if (pendingLoad_) {
                // Emptied before the load, so a load asked for while this one runs is kept for a
                // later round.
                const std::string name = *std::exchange(pendingLoad_, std::nullopt);
                applyLoad(name);
            } else {
                break;
            }
        }
    } catch (...) {
        flushing_ = false;
        throw;
    }
    flushing_ = false;
}

// Works in passes over the whole batch: mark, disable, destroy, detach, forget, free. The
// onDisable pass ends before the first onDestroy, and no object of the batch is freed until both
// passes are over, so the hooks can still reach the other dying objects.
void Engine::destroyNow(const std::vector<GameObject*>& targets) {
    // Whole subtrees, parents before children. Marked first, so the hooks below see them all as going.
    std::vector<GameObject*> dying;
    for (GameObject* target : targets) {
        if (target->destroyed_) continue;
        const std::size_t first = dying.size();
        target->destroyed_ = true;
        dying.push_back(target);
        for (std::size_t i = first; i < dying.size(); ++i)
            for (Transform* child : dying[i]->transform_.children()) {
                GameObject& c = child->gameObject();
                if (c.destroyed_) continue;
                c.destroyed_ = true;
                dying.push_back(&c);
            }
    }

    // By index throughout: the hooks may add components to living objects or queue more destroys.
    for (GameObject* obj : dying)
        for (std::size_t j = 0; j < obj->components_.size(); ++j) {
            Behaviour& b = *obj->components_[j];
            b.stopWhere(Behaviour::Which::Both);
            if (b.live_) {
                b.live_ = false;
                b.onDisable();
            }
        }
    for (GameObject* obj : dying)
        for (std::size_t j = 0; j < obj->components_.size(); ++j) {
            Behaviour& b = *obj->components_[j];
            if (b.awoken_) b.onDestroy();
            b.stopWhere(Behaviour::Which::Both);
        }

    for (GameObject* obj : dying) {
        Transform* parent = obj->transform_.parent();
        // Only the top of a dying tree can have a parent that lives on; without the detach that
        // parent would keep a pointer to a freed object.
        if (parent && !parent->gameObject().destroyed_) obj->transform_.detachFromParent();
    }
    requireNotWalking();
    const auto gone = [](const GameObject* o) { return o->destroyed_; };
    std::erase_if(live_, gone);
    std::erase_if(activeLive_, gone);
    std::erase_if(activeChanges_, gone);
    // These entries are tested through their behaviour, so they have to go before the objects are
    // freed below.
    for (auto* list : {&walkList_, &updateList_, &routineList_, &lateList_})
        std::erase_if(*list, [](const WalkEntry& e) { return e.behaviour->gameObject_->destroyed_; });
    activeDirty_ = true;
    std::erase_if(joining_, gone);
    std::erase_if(destroyQueue_, gone);
    std::erase_if(built_, gone);
    // Dropping the owning pointers frees the objects, so this comes after the lists that hold
    // plain pointers to them.
    for (Scene* scene : {persistent_.get(), active_.get()})
        std::erase_if(scene->objects_, [](const auto& owned) { return owned->destroyed_; });
}
