#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"

// Writes "<self><<other>" for every trigger enter it hears, then runs its action.
class TriggerLog : public Behaviour {
  public:
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
    std::function<void(Collider2D&)> action;

    void onTriggerEnter2D(Collider2D& other) override {
        log_.push_back(gameObject().name() + "<" + other.gameObject().name());
        if (action) action(other);
    }

  private:
    std::vector<std::string>& log_;
};

// A fresh engine per test whose frames end the input's "this frame" state, as the game's do.
class PlayFixture : public ::testing::Test {
  public:
    using Lines = std::vector<std::string>;

  protected:
    PlayFixture() {
        Input::reset();
        engine.addStageHook(FrameStage::Draw, &Input::endFrame);
    }
    ~PlayFixture() override { Input::reset(); }

    GameObject& make(const std::string& name, Vec3 at = Vec3::zero(), GameObject* parent = nullptr) {
        GameObject& obj = SceneManager::createObject(name, parent);
        obj.transform().setLocalPosition(at);
        return obj;
    }
    Lines take() { return std::exchange(log, {}); }

    Lines log; // before the engine: its end may still write here
    Engine engine;
};
