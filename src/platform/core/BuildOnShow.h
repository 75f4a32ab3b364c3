#pragma once
#include <functional>
#include <utility>

#include "platform/core/Behaviour.h"

class GameObject;

// Builds what an object holds the first time it is shown, so a screen the player never opens costs only
// its frame. The content is made while the object is hidden again for a moment; then it is shown, and
// its own components and the new children wake and enable in the usual order, with everything in place.
class BuildOnShow : public Behaviour {
  public:
    explicit BuildOnShow(std::function<void()> build) : build_(std::move(build)) {}

    // Add it to a hidden object (or one inside a scene being built): on an object shown already it builds
    // at once.
    static BuildOnShow& add(GameObject& obj, std::function<void()> build);

    bool built() const { return !build_; }
    // Builds now unless it has been built; for what must reach the content before the first show.
    void build();

    void awake() override;

  private:
    std::function<void()> build_;
};
