/*
 * Records the lifecycle hooks a behaviour receives, so that a test can compare their exact order.
 * Each override passes its hook name to one private function, which appends to a log the test owns
 * and must keep alive longer than the probe.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

// Writes "<object>.<hook>" into a shared log for every hook, then runs the action set for that hook.
class Probe : public Behaviour {
  public:
    explicit Probe(std::vector<std::string>& log) : log_(log) {}

    // Setting a hook twice replaces the earlier action.
    Probe& on(const std::string& hook, std::function<void()> action) {
        actions_[hook] = std::move(action);
        return *this;
    }

    void awake() override { hit("awake"); }
    void onEnable() override { hit("onEnable"); }
    void start() override { hit("start"); }
    void update() override { hit("update"); }
    void lateUpdate() override { hit("lateUpdate"); }
    void onDisable() override { hit("onDisable"); }
    void onDestroy() override { hit("onDestroy"); }

  private:
    void hit(const std::string& hook) {
        log_.push_back(gameObject().name() + "." + hook);
        // An empty function is skipped, because calling it would throw.
        if (auto it = actions_.find(hook); it != actions_.end() && it->second) it->second();
    }

    std::vector<std::string>& log_;
    std::map<std::string, std::function<void()>> actions_;
};
