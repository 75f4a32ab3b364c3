#pragma once
#include <functional>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

// A rectangle the pointer presses, checked in update while active and enabled:
//   onPointerEnter    the pointer is pressed inside and was not (a press in it, or a held pointer sliding
//   in); onPointerOver     every frame it is pressed inside, the entering frame too; onPointerRelease  the
//   pointer is let go, anywhere, after a press that began inside; onPointerExit     it stops being pressed
//   inside (slid out or let go), after the release.
// Canvas space: the rect is in the pointer's canvas units. World space: it is relative to the object's
// world position and compared with Input::pointerWorldPosition.
class PointerArea : public Behaviour {
  public:
    enum class Space { Canvas, World };
    struct Rect {
        float x = 0.0f; // lower corner (smaller x and y)
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // What it calls; any may be empty.
    struct Listeners {
        std::function<void()> onPointerEnter;
        std::function<void()> onPointerOver;
        std::function<void()> onPointerRelease;
        std::function<void()> onPointerExit;
    };

    PointerArea() = default;
    PointerArea(Space areaSpace, Rect areaRect) : space_(areaSpace), rect_(areaRect) {}

    Space space() const { return space_; }
    void setSpace(Space space) { space_ = space; }
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    void wire(Listeners listeners) { listeners_ = std::move(listeners); }
    const Listeners& listeners() const { return listeners_; }

    bool contains(const Vec3& point) const;
    bool isPressedInside() const { return touching_; }

    void update() override;
    // Hiding it forgets the press without callbacks.
    void onDisable() override;

  private:
    static void fire(const std::function<void()>& callback);
    Space space_ = Space::Canvas;
    Rect rect_;
    Listeners listeners_;
    bool touching_ = false;
    bool pressBegan_ = false;
};
