#pragma once
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

// A fresh engine per test and a log the probes write to.
class EngineFixture : public ::testing::Test {
  public:
    using Events = std::vector<std::string>;

  protected:
    GameObject& make(const std::string& name, GameObject* parent = nullptr) {
        return SceneManager::createObject(name, parent);
    }
    Probe& probe(const std::string& name, GameObject* parent = nullptr) {
        return make(name, parent).addComponent<Probe>(log);
    }
    // The log since the last call.
    Events take() { return std::exchange(log, {}); }

    Events log; // declared first: the engine's end still writes to it
    Engine engine;
};
