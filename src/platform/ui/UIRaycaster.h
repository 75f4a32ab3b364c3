#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Vec2.h"

class Button;
class Canvas;
class Graphic;

// What lies under a canvas point, the way the front-end draws it: the topmost shown raycast-target
// graphic of the topmost canvas, clipped by scroll views. The press goes to the nearest handler on that
// graphic's object or its parents; anything on top without one (a dimming panel) swallows it.
class UIRaycaster {
  public:
    // The graphic hit and its canvas; empty when nothing was.
    class Hit {
      public:
        Hit() = default;
        Hit(Graphic* graphic, Canvas* canvas) : graphic_(graphic), canvas_(canvas) {}

        Graphic* graphic() const { return graphic_; }
        Canvas* canvas() const { return canvas_; }
        GameObject* target() const;
        explicit operator bool() const { return graphic_ != nullptr; }

      private:
        Graphic* graphic_ = nullptr;
        Canvas* canvas_ = nullptr;
    };

    static Hit raycast(Vec2 canvasPoint);

    // The nearest active, enabled T on the hit object or its parents, or null (nothing hit, or the hit
    // object has no such handler).
    template <class T> static T* handlerAt(Vec2 canvasPoint) {
        const Hit hit = raycast(canvasPoint);
        if (!hit) return nullptr;
        for (Transform* t = &hit.target()->transform(); t; t = t->parent())
            for (T* handler : t->gameObject().template getComponents<T>())
                if (handler->isActiveAndEnabled()) return handler;
        return nullptr;
    }

    // The button a press at this point would press: null when it is covered or not interactable.
    static Button* buttonAt(Vec2 canvasPoint);
    static Button* buttonAt(float x, float y) { return buttonAt(Vec2{x, y}); }
    // Presses the button or toggle there, as a tap does; says whether anything ran.
    static bool clickAt(Vec2 canvasPoint);
};
